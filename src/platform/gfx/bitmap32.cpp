/*
 * Keeps the pixels in one row-by-row array sized by SetSize. ScanLine cuts a row out of that
 * array, and the single-pixel and line methods go through it after their own range check.
 */
#include "platform/gfx/bitmap32.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>

namespace gfx {

void TBitmap32::SetSize(int width, int height) {
  // Both sides drop to 0 before the casts below, so a negative one cannot turn into a huge count.
  if (width < 1 || height < 1) width = height = 0;
  // The product must not wrap where std::size_t has 32 bits.
  const auto count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
  if (count > pixels_.max_size()) throw std::bad_alloc();
  // The new pixels come before the old ones go, so a failed allocation keeps the bitmap whole.
  pixels_.assign(static_cast<std::size_t>(count), 0);
  width_ = width;
  height_ = height;
}

void TBitmap32::Clear(TColor32 color) {
  std::fill(pixels_.begin(), pixels_.end(), color);
}

TColor32 TBitmap32::Pixel(int x, int y) const {
  return Contains(x, y) ? ScanLine(y)[static_cast<std::size_t>(x)] : 0;
}

void TBitmap32::SetPixel(int x, int y, TColor32 color) {
  if (Contains(x, y)) ScanLine(y)[static_cast<std::size_t>(x)] = color;
}

std::span<TColor32> TBitmap32::ScanLine(int y) {
  if (y < 0 || y >= height_) return {};
  return std::span(pixels_).subspan(RowStart(y), static_cast<std::size_t>(width_));
}

std::span<const TColor32> TBitmap32::ScanLine(int y) const {
  if (y < 0 || y >= height_) return {};
  return std::span(pixels_).subspan(RowStart(y), static_cast<std::size_t>(width_));
}

void TBitmap32::VertLine(int x, int y1, int y2, TColor32 color) {
  if (x < 0 || x >= width_) return;
  // Sorts the ends, then clips: with height 10, y1 = 12 and y2 = -3 fill rows 0 to 9. A line
  // wholly above or below leaves top greater than bottom, and the loop does not run.
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), height_ - 1);
  for (int y = top; y <= bottom; ++y) ScanLine(y)[static_cast<std::size_t>(x)] = color;
}

} // namespace gfx
