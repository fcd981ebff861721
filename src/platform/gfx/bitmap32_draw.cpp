#include "platform/gfx/bitmap32.h"

#include "platform/gfx/blend.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace gfx {
namespace {

// The rows and columns that a draw really touches.
struct TTransfer {
  int srcX;
  int srcY;
  int dstX;
  int dstY;
  int width;
  int height;
};

// Cuts the source rectangle to the source and then to the destination, moving the other side
// along; 64-bit so that no edge can overflow.
std::optional<TTransfer> ClipTransfer(int x, int y, const TRect& srcRect, const TBitmap32& src,
                                      const TBitmap32& dst) {
  std::int64_t left = srcRect.Left, top = srcRect.Top;
  std::int64_t right = std::min<std::int64_t>(srcRect.Right, src.Width());
  std::int64_t bottom = std::min<std::int64_t>(srcRect.Bottom, src.Height());
  std::int64_t dstX = x, dstY = y;
  if (left < 0) {
    dstX -= left;
    left = 0;
  }
  if (top < 0) {
    dstY -= top;
    top = 0;
  }
  if (dstX < 0) {
    left -= dstX;
    dstX = 0;
  }
  if (dstY < 0) {
    top -= dstY;
    dstY = 0;
  }
  right = std::min(right, left + dst.Width() - dstX);
  bottom = std::min(bottom, top + dst.Height() - dstY);
  if (right <= left || bottom <= top) return std::nullopt;
  return TTransfer{static_cast<int>(left),         static_cast<int>(top),
                   static_cast<int>(dstX),         static_cast<int>(dstY),
                   static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

} // namespace

void TBitmap32::Draw(int x, int y, const TRect& srcRect, const TBitmap32& src) {
  if (&src == this) {
    // Overlapping rows of one bitmap would read pixels already written.
    const TBitmap32 copy = src;
    Draw(x, y, srcRect, copy);
    return;
  }
  const bool blend = src.DrawMode() == TDrawMode::dmBlend;
  if (blend && src.MasterAlpha() == 0) return;
  const auto clip = ClipTransfer(x, y, srcRect, src, *this);
  if (!clip) return;
  const auto width = static_cast<std::size_t>(clip->width);
  for (int row = 0; row < clip->height; ++row) {
    const auto from =
        src.ScanLine(clip->srcY + row).subspan(static_cast<std::size_t>(clip->srcX), width);
    const auto to = ScanLine(clip->dstY + row).subspan(static_cast<std::size_t>(clip->dstX), width);
    if (!blend) {
      std::copy(from.begin(), from.end(), to.begin());
      continue;
    }
    for (std::size_t i = 0; i < width; ++i) to[i] = BlendPixel(from[i], to[i], src.MasterAlpha());
  }
}

} // namespace gfx
