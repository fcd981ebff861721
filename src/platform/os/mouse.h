#pragma once

// The mouse pointer: where it is, the shape that overrides every window's own, the window
// that holds the mouse capture, and the mapping between client and screen coordinates.

#include "platform/os/window_messages.h"

#include <cstdint>

namespace os {

inline constexpr std::uint32_t kWmSetCursor = 0x0020;
inline constexpr std::uint32_t kWmMouseMove = 0x0200;
inline constexpr std::uint32_t kWmLButtonDown = 0x0201;
inline constexpr std::uint32_t kWmLButtonUp = 0x0202;
inline constexpr std::uint32_t kWmLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kWmRButtonDown = 0x0204;
inline constexpr std::uint32_t kWmRButtonUp = 0x0205;
inline constexpr std::uint32_t kWmRButtonDblClk = 0x0206;
inline constexpr std::uint32_t kWmMButtonDown = 0x0207;
inline constexpr std::uint32_t kWmMButtonUp = 0x0208;
inline constexpr std::uint32_t kWmMButtonDblClk = 0x0209;
// wParam: key flags in the low word, the signed delta in the high word; lParam: screen point.
inline constexpr std::uint32_t kWmMouseWheel = 0x020A;
inline constexpr std::uint32_t kWmCaptureChanged = 0x0215;

// The key flags of mouse messages (the low word of wParam).
inline constexpr std::uint32_t kMkLButton = 0x0001;
inline constexpr std::uint32_t kMkRButton = 0x0002;
inline constexpr std::uint32_t kMkShift = 0x0004;
inline constexpr std::uint32_t kMkControl = 0x0008;
inline constexpr std::uint32_t kMkMButton = 0x0010;

inline constexpr std::int32_t kWheelDelta = 120;

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Point&) const = default;
};

// The point packed into a message's lParam, each coordinate a signed 16-bit word.
inline Point PointFromLParam(std::intptr_t lParam) {
  return {static_cast<std::int16_t>(lParam & 0xFFFF),
          static_cast<std::int16_t>((lParam >> 16) & 0xFFFF)};
}
inline std::intptr_t LParamFromPoint(Point p) {
  return static_cast<std::intptr_t>((static_cast<std::uint32_t>(p.y & 0xFFFF) << 16) |
                                    static_cast<std::uint32_t>(p.x & 0xFFFF));
}

enum class PointerShape { Arrow, None, IBeam };

Point CursorPosition();
void SetCursorPosition(Point screen);

// While set, every window of ours shows this shape instead of its own; None hides the pointer.
void SetPointerOverride(PointerShape shape);
void ClearPointerOverride();
// Applies the override to the pointer over a window of ours; false when none is set.
bool ApplyPointerOverride();

void SetMouseCapture(WindowHandle window);
void ReleaseMouseCapture();
WindowHandle MouseCapture();

Point ClientToScreen(WindowHandle window, Point client);
Point ScreenToClient(WindowHandle window, Point screen);

} // namespace os
