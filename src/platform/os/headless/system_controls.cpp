/*
 * Holds the state of system controls in a map beside the window table, joined by handle and
 * guarded by the table's mutex. The backends create and change controls through it. A user's
 * gesture on a track bar or combo box first changes the state under the lock, then, with the lock
 * let go, sends the parent a message, so the parent's handler reads the new state.
 */
#include "platform/os/headless/system_controls.h"

#include "platform/os/combo_box.h"
#include "platform/os/headless/window_table.h"

#include <algorithm>
#include <map>

namespace os {
namespace headless {
namespace {

// Guarded by the window table's mutex; destroyed controls stay, like their windows.
std::map<WindowHandle, ControlState>& Controls() {
  static std::map<WindowHandle, ControlState> controls;
  return controls;
}

WindowHandle ParentOf(WindowHandle window) {
  const std::optional<WindowState> state = FindWindowState(window);
  return state && !state->destroyed ? state->parent : nullptr;
}

// lParam carries the control's handle, by which the parent can tell its controls apart. Without a
// live control or a parent nothing is sent.
void NotifyParent(WindowHandle window, std::uint32_t message, std::uintptr_t wParam) {
  if (WindowHandle parent = ParentOf(window))
    Deliver(parent, message, wParam, reinterpret_cast<std::intptr_t>(window));
}

std::uintptr_t ScrollWParam(ScrollCode code, std::int32_t position) {
  // Only 16 bits of position fit beside the code: 300 arrives whole, 70000 as 4464.
  return code | (static_cast<std::uintptr_t>(position & 0xFFFF) << 16);
}

} // namespace

std::optional<ControlState> FindControlState(WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  auto found = Controls().find(window);
  if (found == Controls().end()) return std::nullopt;
  return found->second;
}

WindowHandle CreateSystemControl(const WindowParams& params, const ControlState& state,
                                 WindowClient* client) {
  // CreateControlWindow locks the same mutex again, so it must be recursive; holding it throughout
  // keeps other threads from seeing the window without its state.
  std::lock_guard guard(Windows().mutex);
  const WindowHandle window = CreateControlWindow(params, client);
  if (window) Controls()[window] = state;
  return window;
}

// The change runs under the mutex, so it should only touch state and send no messages.
void ChangeControl(WindowHandle window, const std::function<void(ControlState&)>& change) {
  std::lock_guard guard(Windows().mutex);
  auto found = Controls().find(window);
  if (found != Controls().end() && LiveEntry(window)) change(found->second);
}

ControlState ControlOf(WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  auto found = Controls().find(window);
  return found != Controls().end() && LiveEntry(window) ? found->second : ControlState{};
}

void MoveTrackBar(WindowHandle window, std::int32_t position) {
  ControlState moved;
  ChangeControl(window, [&](ControlState& state) {
    state.position = std::clamp(position, state.min, std::max(state.min, state.max));
    moved = state;
  });
  NotifyParent(window, moved.trackBar.vertical ? kWmVScroll : kWmHScroll,
               ScrollWParam(kSbThumbPosition, moved.position));
}

void PickComboBoxItem(WindowHandle window, std::int32_t index) {
  ChangeControl(window, [&](ControlState& state) {
    if (index < 0 || index >= static_cast<std::int32_t>(state.items.size())) return;
    state.itemIndex = index;
    if (WindowEntry* entry = LiveEntry(window)) entry->state.caption = state.items[index];
  });
  NotifyParent(window, kWmCommand, std::uintptr_t{kComboSelectionChanged} << 16);
}

void TypeIntoComboBox(WindowHandle window, const std::string& text) {
  ChangeControl(window, [&](ControlState& state) {
    // Typed text is no pick from the list, even if it equals an item.
    state.itemIndex = -1;
    if (WindowEntry* entry = LiveEntry(window)) entry->state.caption = text;
  });
  NotifyParent(window, kWmCommand, std::uintptr_t{kComboEditChanged} << 16);
}

// Leaves the stored position alone; the parent decides whether to move the bar.
void ScrollScrollBar(WindowHandle window, ScrollCode code, std::int32_t thumb) {
  const bool vertical = ControlOf(window).vertical;
  NotifyParent(window, vertical ? kWmVScroll : kWmHScroll, ScrollWParam(code, thumb));
}

} // namespace headless

std::string WindowClassName(WindowHandle window) {
  const std::optional<headless::ControlState> control = headless::FindControlState(window);
  return control ? control->className : std::string("BrovaneControl");
}

} // namespace os
