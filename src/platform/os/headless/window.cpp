/*
 * Simulates the window system with a table of entries keyed by handle and guarded by one mutex.
 * Functions change an entry under the lock through Update or read it through Query, and treat an
 * unknown or destroyed window as a no-op or a default value. Messages go out through Deliver,
 * which lets go of its lock before it calls the window's client, so a handler may call back in or
 * destroy windows. Hence changes note in a flag what has to follow and act on it after the update.
 * Destroyed windows stay in the table, marked, until ClearWindows.
 */
#include "platform/os/headless/mouse.h"
#include "platform/os/headless/window_table.h"

#include <algorithm>
#include <functional>

namespace os {
namespace headless {

WindowTable& Windows() {
  static WindowTable table;
  return table;
}

// Call it with the mutex held and drop the pointer before unlocking, as another thread may destroy
// the window.
WindowEntry* LiveEntry(WindowHandle window) {
  auto found = Windows().windows.find(window);
  if (found == Windows().windows.end() || found->second.state.destroyed) return nullptr;
  return &found->second;
}

std::intptr_t Deliver(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam) {
  WindowClient* client = nullptr;
  {
    std::lock_guard guard(Windows().mutex);
    if (WindowEntry* entry = LiveEntry(window)) client = entry->client;
  }
  std::intptr_t result = 0;
  bool handled = false;
  if (client) {
    try {
      handled = client->HandleWindowMessage(message, wParam, lParam, result);
    } catch (...) {
      // A handler that throws counts as not having handled the message, so the defaults below
      // still apply.
      handled = false;
    }
  }
  if (handled) return result;
  // The system's default for a close request destroys the window; an activated window that is
  // not minimised takes the focus.
  if (message == kWmClose) DestroyControlWindow(window);
  // The low word of wParam tells how the window is activated; the high word is nonzero when it is
  // minimised.
  if (message == kWmActivate && (wParam & 0xFFFF) != kWaInactive && (wParam >> 16) == 0)
    FocusWindow(window);
  return 0;
}

std::optional<WindowState> FindWindowState(WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  auto found = Windows().windows.find(window);
  if (found == Windows().windows.end()) return std::nullopt;
  WindowState state = found->second.state;
  for (const auto& [id, timer] : found->second.timers) state.timers[id] = timer.interval;
  return state;
}

std::vector<WindowState> WindowStates() {
  std::vector<WindowHandle> handles;
  {
    std::lock_guard guard(Windows().mutex);
    for (const auto& [handle, entry] : Windows().windows) handles.push_back(handle);
  }
  std::vector<WindowState> states;
  for (WindowHandle handle : handles) states.push_back(*FindWindowState(handle));
  return states;
}

void SetScreenSize(WindowSize size) {
  std::lock_guard guard(Windows().mutex);
  Windows().screen = size;
}

// The handle counter isn't reset, so a handle from before the call doesn't match a window created
// later.
void ClearWindows() {
  std::lock_guard guard(Windows().mutex);
  Windows().windows.clear();
  Windows().focused = nullptr;
  Windows().active = nullptr;
}

} // namespace headless

using headless::Windows;

namespace {

// The window and every window below it (children and owned windows), deepest first.
std::vector<WindowHandle> WithDescendants(WindowHandle window) {
  // The caller holds the mutex. For A with child B and grandchild C the result is C, B, A.
  std::vector<WindowHandle> order;
  std::function<void(WindowHandle)> visit = [&](WindowHandle handle) {
    for (const auto& [other, entry] : Windows().windows)
      if (!entry.state.destroyed && entry.state.parent == handle) visit(other);
    order.push_back(handle);
  };
  visit(window);
  return order;
}

// The change runs with the mutex held and is skipped for a dead window, so flags it sets must
// start out false.
template <class Change>
void Update(WindowHandle window, Change change) {
  std::lock_guard guard(Windows().mutex);
  if (headless::WindowEntry* entry = headless::LiveEntry(window)) change(*entry);
}

// Windows gives a window asked to be narrower or lower than nothing no width or height.
WindowRect NoNegativeSize(WindowRect bounds) {
  bounds.width = std::max(bounds.width, 0);
  bounds.height = std::max(bounds.height, 0);
  return bounds;
}

template <class Result, class Read>
Result Query(WindowHandle window, Read read) {
  std::lock_guard guard(Windows().mutex);
  const headless::WindowEntry* entry = headless::LiveEntry(window);
  return entry ? read(*entry) : Result{};
}

} // namespace

// Returns null when a needed parent or owner is not live. The new window starts hidden, and its
// client gets no message from here.
WindowHandle CreateControlWindow(const WindowParams& params, WindowClient* client) {
  std::lock_guard guard(Windows().mutex);
  // Like Windows: a child needs its parent, and an owner must be a live window.
  if ((params.child || params.parent) && !headless::LiveEntry(params.parent)) return nullptr;
  const auto handle = reinterpret_cast<WindowHandle>(Windows().nextHandle);
  Windows().nextHandle += 0x10;
  headless::WindowEntry& entry = Windows().windows[handle];
  entry.client = client;
  entry.state.handle = handle;
  entry.state.created = params;
  entry.state.caption = params.caption;
  entry.state.bounds = NoNegativeSize(params.bounds);
  entry.state.border = params.border;
  entry.state.child = params.child;
  entry.state.parent = params.parent;
  return handle;
}

// Collects the whole subtree first, then takes it down one by one without holding the lock over
// the client calls. Children go before parents, so a child's handler can still find its parent
// live.
void DestroyControlWindow(WindowHandle window) {
  std::vector<WindowHandle> doomed;
  {
    std::lock_guard guard(Windows().mutex);
    if (!headless::LiveEntry(window)) return;
    doomed = WithDescendants(window);
  }
  for (WindowHandle handle : doomed) {
    headless::ReleaseCaptureOf(handle);
    // Must come before the entry is marked, since Deliver reaches only live windows that have a
    // client.
    headless::Deliver(handle, kWmNcDestroy, 0, 0);
    std::lock_guard guard(Windows().mutex);
    if (headless::WindowEntry* entry = headless::LiveEntry(handle)) {
      entry->state.destroyed = true;
      entry->state.visible = false;
      entry->timers.clear();
      entry->client = nullptr;
    }
    if (Windows().focused == handle) Windows().focused = nullptr;
    if (Windows().active == handle) Windows().active = nullptr;
  }
}

// A window that comes into view is painted, and a top-level one activated, as on Windows.
void ShowControlWindow(WindowHandle window, bool visible) {
  bool activate = false;
  Update(window, [visible, &activate](headless::WindowEntry& entry) {
    if (visible && !entry.state.visible) entry.needsPaint = true;
    // Read before visible is overwritten, so showing a window already in view activates nothing.
    activate = visible && !entry.state.visible && !entry.state.child;
    entry.state.visible = visible;
  });
  if (activate) headless::Activate(window);
  if (!visible) headless::HandOverFrom(window);
}

void BringWindowToFront(WindowHandle window) {
  bool activate = false;
  Update(window, [&activate](headless::WindowEntry& entry) {
    activate = entry.state.visible && !entry.state.child;
  });
  if (activate) headless::Activate(window);
}

// A move without a change of size sends no message. Sizes are compared after the cut to zero: a
// window 0 wide asked for -5 counts as unchanged in width. kWmSize carries zeros here, so clients
// have to query the size.
void SetWindowBounds(WindowHandle window, const WindowRect& requested) {
  const WindowRect bounds = NoNegativeSize(requested);
  bool resized = false;
  Update(window, [&](headless::WindowEntry& entry) {
    resized =
        entry.state.bounds.width != bounds.width || entry.state.bounds.height != bounds.height;
    entry.state.bounds = bounds;
  });
  if (resized) headless::Deliver(window, kWmSize, 0, 0);
}

void SetWindowCaption(WindowHandle window, const std::string& caption) {
  Update(window, [&](headless::WindowEntry& entry) { entry.state.caption = caption; });
}

// The child flag stays as created, so it still decides whether the new handle counts as parent or
// owner.
void SetWindowParent(WindowHandle window, WindowHandle parent) {
  Update(window, [parent](headless::WindowEntry& entry) { entry.state.parent = parent; });
}

void InvalidateWindow(WindowHandle window) {
  Update(window, [](headless::WindowEntry& entry) {
    // Counts calls, while needsPaint only marks: three calls add 3 but set a single flag.
    ++entry.state.invalidations;
    entry.needsPaint = true;
  });
}

std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  return headless::Deliver(window, message, wParam, lParam);
}

WindowRect WindowBounds(WindowHandle window) {
  return Query<WindowRect>(window, [](const auto& entry) { return entry.state.bounds; });
}

WindowSize ClientSize(WindowHandle window) {
  return Query<WindowSize>(window, [](const auto& entry) {
    // A Sizeable window of 200 by 100 has a client area of 192 by 70.
    const WindowSize frame = FrameSize(entry.state.border);
    return WindowSize{entry.state.bounds.width - frame.width,
                      entry.state.bounds.height - frame.height};
  });
}

bool IsWindowShown(WindowHandle window) {
  return Query<bool>(window, [](const auto& entry) { return entry.state.visible; });
}

std::string WindowCaption(WindowHandle window) {
  return Query<std::string>(window, [](const auto& entry) { return entry.state.caption; });
}

// One field serves both: the child flag makes it a parent here and an owner in WindowOwner, so at
// most one of them is non-null.
WindowHandle WindowParent(WindowHandle window) {
  return Query<WindowHandle>(
      window, [](const auto& entry) { return entry.state.child ? entry.state.parent : nullptr; });
}

WindowHandle WindowOwner(WindowHandle window) {
  return Query<WindowHandle>(
      window, [](const auto& entry) { return entry.state.child ? nullptr : entry.state.parent; });
}

// Fixed frame metrics, so that tests know them.
WindowSize FrameSize(WindowBorder border) {
  switch (border) {
  case WindowBorder::None:
    return {0, 0};
  case WindowBorder::Single:
  case WindowBorder::Dialog:
    return {6, 28};
  case WindowBorder::Sizeable:
    return {8, 30};
  case WindowBorder::ToolWindow:
    return {6, 22};
  case WindowBorder::SizeableToolWindow:
    return {8, 24};
  }
  return {0, 0};
}

WindowSize ScreenSize() {
  std::lock_guard guard(Windows().mutex);
  return Windows().screen;
}

} // namespace os
