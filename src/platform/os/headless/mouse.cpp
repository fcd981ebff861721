/*
 * Keeps the pointer's position, shape override, moves and capture in one state under one mutex,
 * and converts between client and screen points by the bounds in the window table. SetMouseCapture
 * and ReleaseMouseCapture tell the window that loses the capture; ResetMouse drops it without a
 * message.
 */
#include "platform/os/headless/mouse.h"

#include "platform/os/headless/window_table.h"

#include <mutex>
#include <utility>

namespace os {
namespace {

struct MouseState {
  std::mutex mutex;
  Point position;
  // Empty while no override is set.
  std::optional<PointerShape> override;
  std::vector<Point> moves;
  WindowHandle capture = nullptr;
};

MouseState& Mouse() {
  static MouseState state;
  return state;
}

// Where the window's client area starts on the screen: a frame is as wide on every side
// but the top, which carries the rest of its height.
Point ClientOrigin(WindowHandle window) {
  // Held for the whole walk, so that the entries read on the way up belong to one state of the
  // table.
  std::lock_guard guard(headless::Windows().mutex);
  Point origin;
  for (WindowHandle handle = window; handle;) {
    const headless::WindowEntry* entry = headless::LiveEntry(handle);
    if (!entry) break;
    const WindowSize frame = FrameSize(entry->state.border);
    const std::int32_t side = frame.width / 2;
    origin.x += entry->state.bounds.left + side;
    // With a frame 16 wide and 39 high, side is 8 and the top part 31, so a window at (100, 50)
    // has its client origin at (108, 81).
    origin.y += entry->state.bounds.top + frame.height - side;
    // A child's bounds count from its parent's client area, so the parent's origin is added too;
    // the walk ends at the first window that isn't a child.
    handle = entry->state.child ? entry->state.parent : nullptr;
  }
  return origin;
}

} // namespace

Point CursorPosition() {
  std::lock_guard guard(Mouse().mutex);
  return Mouse().position;
}

void SetCursorPosition(Point screen) {
  std::lock_guard guard(Mouse().mutex);
  Mouse().position = screen;
  // Recorded even when the pointer is already there.
  Mouse().moves.push_back(screen);
}

void SetPointerOverride(PointerShape shape) {
  std::lock_guard guard(Mouse().mutex);
  Mouse().override = shape;
}

void ClearPointerOverride() {
  std::lock_guard guard(Mouse().mutex);
  Mouse().override.reset();
}

// Only answers whether an override is set; the shape itself is read through PointerOverride.
bool ApplyPointerOverride() {
  std::lock_guard guard(Mouse().mutex);
  return Mouse().override.has_value();
}

// The window that loses the capture is told, as on Windows.
void SetMouseCapture(WindowHandle window) {
  // Taken out under the lock and told after it. The mutex isn't recursive, so a window that calls
  // MouseCapture while handling the message would block if it were still held.
  WindowHandle previous;
  {
    std::lock_guard guard(Mouse().mutex);
    previous = std::exchange(Mouse().capture, window);
  }
  // Capturing again for the same window sends nothing. The message carries the new holder, or 0
  // when there is none.
  if (previous && previous != window)
    headless::Deliver(previous, kWmCaptureChanged, 0, reinterpret_cast<std::intptr_t>(window));
}

void ReleaseMouseCapture() {
  WindowHandle previous;
  {
    std::lock_guard guard(Mouse().mutex);
    previous = std::exchange(Mouse().capture, nullptr);
  }
  if (previous) headless::Deliver(previous, kWmCaptureChanged, 0, 0);
}

WindowHandle MouseCapture() {
  std::lock_guard guard(Mouse().mutex);
  return Mouse().capture;
}

Point ClientToScreen(WindowHandle window, Point client) {
  // The origin is (0, 0) for a window that is no longer alive, so the point comes back unchanged.
  const Point origin = ClientOrigin(window);
  return {client.x + origin.x, client.y + origin.y};
}

Point ScreenToClient(WindowHandle window, Point screen) {
  const Point origin = ClientOrigin(window);
  return {screen.x - origin.x, screen.y - origin.y};
}

namespace headless {

std::optional<PointerShape> PointerOverride() {
  std::lock_guard guard(Mouse().mutex);
  return Mouse().override;
}

std::vector<Point> TakeCursorMoves() {
  std::lock_guard guard(Mouse().mutex);
  return std::exchange(Mouse().moves, {});
}

void ReleaseCaptureOf(WindowHandle window) {
  // Destroying a window that doesn't hold the capture must leave the holder alone.
  if (MouseCapture() == window) ReleaseMouseCapture();
}

void ResetMouse() {
  std::lock_guard guard(Mouse().mutex);
  Mouse().position = {};
  Mouse().override.reset();
  Mouse().moves.clear();
  Mouse().capture = nullptr;
}

} // namespace headless
} // namespace os
