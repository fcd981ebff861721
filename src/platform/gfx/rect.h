#pragma once

namespace gfx {

// A rectangle in pixels: Left and Top inside, Right and Bottom outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

constexpr bool PtInRect(const TRect& rect, int x, int y) {
  return rect.Left <= x && x < rect.Right && rect.Top <= y && y < rect.Bottom;
}

} // namespace gfx
