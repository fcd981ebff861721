#include "platform/os/headless/window_table.h"

#include <optional>
#include <utility>

// Which top-level window is active and which window has the keyboard focus, and the messages
// that tell windows of a change, in the order Windows sends them.
namespace os {
namespace headless {
namespace {

// The top-level window that a live window lies in, or nil; call with the table's mutex held.
WindowHandle TopLevelOf(WindowHandle window) {
  for (const headless::WindowEntry* entry = LiveEntry(window); entry; entry = LiveEntry(window)) {
    if (!entry->state.child) return window;
    window = entry->state.parent;
  }
  return nullptr;
}

// Whether the window is the ancestor or one of its children, at any depth; with the mutex held.
bool IsWithin(WindowHandle window, WindowHandle ancestor) {
  for (const headless::WindowEntry* entry = LiveEntry(window); entry;
       entry = entry->state.child ? LiveEntry(entry->state.parent) : nullptr)
    if (entry->state.handle == ancestor) return true;
  return false;
}

// Puts a live window, or nil, into one of the table's slots; answers what the slot held, or
// nothing when the window is gone.
std::optional<WindowHandle> Replace(WindowHandle WindowTable::*slot, WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  if (window && !LiveEntry(window)) return std::nullopt;
  return std::exchange(Windows().*slot, window);
}

// The window that loses the focus hears it first, then the one that gains it; nil takes it
// from every window.
void MoveFocus(WindowHandle window) {
  const auto previous = Replace(&WindowTable::focused, window);
  if (!previous || *previous == window) return;
  if (*previous) Deliver(*previous, kWmKillFocus, reinterpret_cast<std::uintptr_t>(window), 0);
  if (window) Deliver(window, kWmSetFocus, reinterpret_cast<std::uintptr_t>(*previous), 0);
}

bool FocusIsWithin(WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  return Windows().focused && IsWithin(Windows().focused, window);
}

} // namespace

void Activate(WindowHandle top) {
  const auto previous = Replace(&WindowTable::active, top);
  if (!previous || *previous == top) return;
  if (*previous) Deliver(*previous, kWmActivate, kWaInactive, reinterpret_cast<std::intptr_t>(top));
  if (!top) {
    if (*previous && FocusIsWithin(*previous)) MoveFocus(nullptr);
    return;
  }
  Deliver(top, kWmActivate, kWaActive, reinterpret_cast<std::intptr_t>(*previous));
  if (ActiveWindow() == top && !FocusIsWithin(top)) MoveFocus(top);
}

void HandOverFrom(WindowHandle window) {
  WindowHandle owner = nullptr;
  WindowHandle parent = nullptr;
  bool active = false;
  bool focused = false;
  {
    std::lock_guard guard(Windows().mutex);
    const headless::WindowEntry* entry = LiveEntry(window);
    if (!entry) return;
    const headless::WindowEntry* above = LiveEntry(entry->state.parent);
    if (!entry->state.child && above && above->state.visible) owner = entry->state.parent;
    if (entry->state.child) parent = entry->state.parent;
    active = Windows().active == window;
    focused = Windows().focused == window;
  }
  if (active) Activate(owner);
  if (focused) MoveFocus(parent);
}

WindowHandle FocusedWindow() {
  std::lock_guard guard(Windows().mutex);
  return Windows().focused;
}

WindowHandle ActiveWindow() {
  std::lock_guard guard(Windows().mutex);
  return Windows().active;
}

void ActivateWindow(WindowHandle window) {
  WindowHandle top = nullptr;
  {
    std::lock_guard guard(Windows().mutex);
    top = TopLevelOf(window);
  }
  if (top) Activate(top);
}

} // namespace headless

void FocusWindow(WindowHandle window) {
  WindowHandle top = nullptr;
  {
    std::lock_guard guard(headless::Windows().mutex);
    top = headless::TopLevelOf(window);
  }
  if (!top) return;
  if (headless::ActiveWindow() != top) headless::Activate(top);
  headless::MoveFocus(window);
}

} // namespace os
