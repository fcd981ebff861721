/*
 * Wraps the system's calls for the cursor, mouse capture and client or screen coordinates, and
 * keeps one pointer override shared by all windows. Setting the override stores the shape and
 * shows it at once, ApplyPointerOverride shows it again later, and clearing it brings back the
 * arrow.
 */
#include "platform/os/mouse.h"

#include <windows.h>

#include <atomic>

namespace os {
namespace {

// The override belongs to the window thread; the atomic keeps a stray reader sound.
std::atomic<int> pointerOverride{-1};

HCURSOR CursorOf(PointerShape shape) {
  switch (shape) {
  case PointerShape::Arrow:
    return LoadCursor(nullptr, IDC_ARROW);
  case PointerShape::IBeam:
    return LoadCursor(nullptr, IDC_IBEAM);
  // The system hides the pointer when it is given a null cursor.
  case PointerShape::None:
    return nullptr;
  }
  return nullptr;
}

Point PointOf(POINT p) {
  return {p.x, p.y};
}

} // namespace

Point CursorPosition() {
  POINT p{};
  GetCursorPos(&p);
  return PointOf(p);
}

void SetCursorPosition(Point screen) {
  SetCursorPos(screen.x, screen.y);
}

void SetPointerOverride(PointerShape shape) {
  pointerOverride.store(static_cast<int>(shape), std::memory_order_relaxed);
  SetCursor(CursorOf(shape));
}

// The arrow is what the windows of ours show of their own.
void ClearPointerOverride() {
  // The exchange tells whether an override was set, so clearing twice leaves the cursor alone.
  if (pointerOverride.exchange(-1, std::memory_order_relaxed) >= 0)
    SetCursor(CursorOf(PointerShape::Arrow));
}

// Returns false when no override is set, so the caller knows that the cursor was left as it was.
bool ApplyPointerOverride() {
  const int shape = pointerOverride.load(std::memory_order_relaxed);
  if (shape < 0) return false;
  SetCursor(CursorOf(static_cast<PointerShape>(shape)));
  return true;
}

void SetMouseCapture(WindowHandle window) {
  SetCapture(static_cast<HWND>(window));
}

void ReleaseMouseCapture() {
  ReleaseCapture();
}

WindowHandle MouseCapture() {
  return GetCapture();
}

Point ClientToScreen(WindowHandle window, Point client) {
  POINT p{client.x, client.y};
  ::ClientToScreen(static_cast<HWND>(window), &p);
  return PointOf(p);
}

Point ScreenToClient(WindowHandle window, Point screen) {
  POINT p{screen.x, screen.y};
  ::ScreenToClient(static_cast<HWND>(window), &p);
  return PointOf(p);
}

} // namespace os
