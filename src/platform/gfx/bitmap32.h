#pragma once

#include "platform/gfx/color.h"
#include "platform/gfx/rect.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gfx {

// How a bitmap is laid onto another: its pixels copied as they are (alpha included), or
// blended over the target by their alpha and the bitmap's master alpha.
enum class TDrawMode { dmOpaque, dmBlend };

// A 32-bit ARGB bitmap, rows from the top. Everything drawn into it is clipped to it.
class TBitmap32 {
public:
  TBitmap32() = default;
  TBitmap32(int width, int height) { SetSize(width, height); }

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return pixels_.empty(); }
  TRect BoundsRect() const { return {0, 0, width_, height_}; }

  // Every pixel becomes 0 (transparent black); a width or height below 1 leaves it empty.
  void SetSize(int width, int height);
  void Clear(TColor32 color);

  // Outside the bitmap a read gives 0 and a write does nothing.
  TColor32 Pixel(int x, int y) const;
  void SetPixel(int x, int y, TColor32 color);
  // The pixels of row y; empty outside the bitmap.
  std::span<TColor32> ScanLine(int y);
  std::span<const TColor32> ScanLine(int y) const;

  TDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(TDrawMode mode) { drawMode_ = mode; }
  std::uint8_t MasterAlpha() const { return masterAlpha_; }
  void SetMasterAlpha(std::uint8_t alpha) { masterAlpha_ = alpha; }

  // Lays the part srcRect of src with its top-left corner at (x, y), by src's draw mode and
  // master alpha. srcRect is first cut to src, the destination moving with it.
  void Draw(int x, int y, const TRect& srcRect, const TBitmap32& src);
  void Draw(int x, int y, const TBitmap32& src) { Draw(x, y, src.BoundsRect(), src); }

  // Sets the pixels of column x from y1 to y2, both included.
  void VertLine(int x, int y1, int y2, TColor32 color);

private:
  bool Contains(int x, int y) const { return PtInRect(BoundsRect(), x, y); }
  std::size_t RowStart(int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor32> pixels_;
  TDrawMode drawMode_ = TDrawMode::dmOpaque;
  std::uint8_t masterAlpha_ = 255;
};

} // namespace gfx
