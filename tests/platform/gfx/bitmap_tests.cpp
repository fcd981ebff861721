/*
 * Checks the 32-bit bitmap: its size and pixel access, clipped drawing of one bitmap onto another,
 * and vertical lines. The clipping tests draw a pattern whose colours encode their position onto a
 * target of one colour, then compare every target pixel with ExpectedPixel. That function works
 * out each pixel on its own instead of clipping rectangles, so it does not repeat the arithmetic
 * under test. For blended pixels it relies on gfx::BlendPixel.
 */
#include "platform/gfx/bitmap32.h"
#include "platform/gfx/blend.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

namespace {

using gfx::TBitmap32;
using gfx::TColor32;
using gfx::TDrawMode;
using gfx::TRect;

// Its blue, 0x60, differs from the 0xA5 of Patterned, so a copied pixel cannot be mistaken for an
// untouched one.
constexpr TColor32 kSentinel = 0xFF204060;

// Every pixel tells where it came from: red x, green y, and the given alpha.
TBitmap32 Patterned(int width, int height, std::uint8_t alpha, TDrawMode mode) {
  TBitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      bitmap.SetPixel(
          x, y,
          gfx::Color32(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 0xA5, alpha));
    }
  }
  bitmap.SetDrawMode(mode);
  return bitmap;
}

TBitmap32 Filled(int width, int height, TColor32 color) {
  TBitmap32 bitmap(width, height);
  bitmap.Clear(color);
  return bitmap;
}

TEST(Bitmap32, SizeClearAndPixelsOutside) {
  TBitmap32 bitmap(3, 2);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.Pixel(2, 1), 0u);
  bitmap.Clear(0x80112233);
  EXPECT_EQ(bitmap.Pixel(0, 0), 0x80112233u);
  EXPECT_EQ(bitmap.Pixel(2, 1), 0x80112233u);

  for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {INT_MIN, INT_MAX}}) {
    bitmap.SetPixel(x, y, 0xFFFFFFFF);
    EXPECT_EQ(bitmap.Pixel(x, y), 0u) << x << ", " << y;
  }
  EXPECT_TRUE(bitmap.ScanLine(2).empty());
  EXPECT_EQ(bitmap.ScanLine(1).size(), 3u);
  // Shows that the writes outside did not land on a neighbour. In rows of three stored one after
  // another, an unchecked (3, 0) would be (0, 1).
  for (int y = 0; y < 2; ++y) {
    for (const TColor32 pixel : bitmap.ScanLine(y)) EXPECT_EQ(pixel, 0x80112233u);
  }

  // One side of zero or less empties the whole bitmap, so the height reads 0 and not 5.
  bitmap.SetSize(0, 5);
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.Height(), 0);
  bitmap.SetSize(-4, 2);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap32, SizeTooLargeFailsAndKeepsTheBitmap) {
  TBitmap32 bitmap(2, 2);
  // The failure must come before the old size or pixels are given up, as the checks below still
  // read them.
  EXPECT_THROW(bitmap.SetSize(INT_MAX, INT_MAX), std::bad_alloc);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.ScanLine(1).size(), 2u);
}

TEST(Bitmap32, PointOnTheRightOrBottomEdgeIsOutside) {
  const TRect rect{11, 38, 104, 131};
  EXPECT_TRUE(gfx::PtInRect(rect, 11, 38));
  EXPECT_TRUE(gfx::PtInRect(rect, 103, 130));
  EXPECT_FALSE(gfx::PtInRect(rect, 104, 50));
  EXPECT_FALSE(gfx::PtInRect(rect, 50, 131));
  EXPECT_FALSE(gfx::PtInRect(rect, 10, 50));
}

// What a draw must leave at each target pixel, worked out pixel by pixel.
TColor32 ExpectedPixel(const TBitmap32& target, const TBitmap32& src, int x, int y,
                       const TRect& srcRect, int tx, int ty) {
  // The leading 0LL makes the whole sum 64 bits wide; the extreme cases would overflow an int.
  // With x = -3 and srcRect.Left = 0, target column 0 takes source column 0 + 3 + 0 = 3.
  const long long sx = 0LL + tx - x + srcRect.Left, sy = 0LL + ty - y + srcRect.Top;
  // An empty or reversed rectangle has no sx or sy that meets both bounds, so it draws nothing.
  const bool inRect =
      sx >= srcRect.Left && sx < srcRect.Right && sy >= srcRect.Top && sy < srcRect.Bottom;
  const bool inSource = sx >= 0 && sx < src.Width() && sy >= 0 && sy < src.Height();
  const TColor32 old = target.Pixel(tx, ty);
  if (!inRect || !inSource) return old;
  const TColor32 pixel = src.Pixel(static_cast<int>(sx), static_cast<int>(sy));
  return src.DrawMode() == TDrawMode::dmOpaque ? pixel
                                               : gfx::BlendPixel(pixel, old, src.MasterAlpha());
}

struct DrawCase {
  const char* what;
  int x, y;
  TRect srcRect;
};

// The target is 10 by 8, the source 7 by 5. With {-2, -3, 9, 8} drawn at 1, 1, source pixel 0, 0
// lands at 1 + 2 = 3, 1 + 3 = 4: cutting the rectangle to the source must move the destination
// too. In the extreme rectangles Right - Left is 2^32 - 1, more than an int holds.
const DrawCase kDrawCases[] = {
    {"whole, inside", 2, 1, {0, 0, 7, 5}},
    {"part, inside", 3, 2, {1, 2, 4, 5}},
    {"over the left and top edges", -3, -2, {0, 0, 7, 5}},
    {"over the right and bottom edges", 6, 5, {0, 0, 7, 5}},
    {"larger than the target", -1, -1, {0, 0, 7, 5}},
    {"source rectangle beyond the source, moving the destination", 1, 1, {-2, -3, 9, 8}},
    // As the scrolling credits enter: only the first rows exist yet, and land at the bottom.
    {"rows before the source's first row", 0, 0, {0, -6, 7, 2}},
    {"entirely left of the target", -7, 0, {0, 0, 7, 5}},
    {"entirely below the target", 0, 8, {0, 0, 7, 5}},
    {"empty source rectangle", 1, 1, {3, 3, 3, 4}},
    {"reversed source rectangle", 1, 1, {5, 4, 2, 1}},
    {"source rectangle entirely outside the source", 0, 0, {8, 0, 12, 4}},
    {"extreme coordinates", INT_MAX, INT_MIN, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
    {"extreme source rectangle", -2, -2, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
};

class DrawClipping : public testing::TestWithParam<std::tuple<TDrawMode, std::uint8_t>> {};

TEST_P(DrawClipping, TouchesExactlyTheCoveredPixels) {
  const auto [mode, masterAlpha] = GetParam();
  // Alpha 0xC0 is neither opaque nor transparent, so blending gives a different result from
  // copying.
  TBitmap32 src = Patterned(7, 5, 0xC0, mode);
  src.SetMasterAlpha(masterAlpha);
  for (const auto& c : kDrawCases) {
    TBitmap32 target = Filled(10, 8, kSentinel);
    // The expected colour of a blended pixel depends on what was there before, which Draw
    // overwrites.
    const TBitmap32 before = target;
    target.Draw(c.x, c.y, c.srcRect, src);
    for (int ty = 0; ty < target.Height(); ++ty) {
      for (int tx = 0; tx < target.Width(); ++tx) {
        // An assertion that ends the test: one misplaced edge would otherwise report dozens of
        // pixels.
        ASSERT_EQ(target.Pixel(tx, ty), ExpectedPixel(before, src, c.x, c.y, c.srcRect, tx, ty))
            << c.what << " at " << tx << ", " << ty;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrawClipping,
                         testing::Values(std::tuple{TDrawMode::dmOpaque, std::uint8_t{255}},
                                         std::tuple{TDrawMode::dmBlend, std::uint8_t{255}},
                                         std::tuple{TDrawMode::dmBlend, std::uint8_t{100}}));

TEST(Bitmap32Draw, OpaqueCopiesAlphaAndIgnoresMasterAlpha) {
  // The target was opaque and takes over alpha 0x40, so an opaque draw replaces the alpha as well
  // as the colour.
  TBitmap32 src = Filled(2, 2, 0x40ABCDEF);
  src.SetMasterAlpha(10);
  TBitmap32 target = Filled(2, 2, 0xFF000000);
  target.Draw(0, 0, src);
  EXPECT_EQ(target.Pixel(1, 1), 0x40ABCDEFu);
}

TEST(Bitmap32Draw, BlendUsesPixelAlphaAndMasterAlpha) {
  // Alpha 0x80 gives weight 128: red 128 = 0x80, blue 127 = 0x7F. Master alpha 128 lowers the
  // weight to 128 * 128 / 255, about 64, which leaves red 0x40 and blue 0xBF.
  TBitmap32 src = Filled(1, 1, 0x80FF0000);
  src.SetDrawMode(TDrawMode::dmBlend);
  TBitmap32 target = Filled(1, 1, 0xFF0000FF);
  target.Draw(0, 0, src);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF80007Fu);

  src.SetMasterAlpha(128);
  // Each draw mixes with what it finds, so the target is reset before the next one.
  target.Clear(0xFF0000FF);
  target.Draw(0, 0, src);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF4000BFu);

  src.SetMasterAlpha(0);
  target.Clear(0xFF0000FF);
  target.Draw(0, 0, src);
  EXPECT_EQ(target.Pixel(0, 0), 0xFF0000FFu);
}

TEST(Bitmap32Draw, FromAnEmptyOrOntoAnEmptyBitmapDoesNothing) {
  TBitmap32 empty;
  TBitmap32 target = Filled(3, 3, kSentinel);
  target.Draw(0, 0, empty);
  target.Draw(0, 0, TRect{0, 0, 3, 3}, empty);
  EXPECT_EQ(target.Pixel(0, 0), kSentinel);
  empty.Draw(0, 0, target);
  EXPECT_TRUE(empty.Empty());
}

TEST(Bitmap32Draw, OntoItselfReadsTheOriginalPixels) {
  TBitmap32 bitmap = Patterned(6, 6, 0xFF, TDrawMode::dmOpaque);
  const TBitmap32 original = bitmap;
  // Source and destination overlap. Copying rows from the top down would fill row 4 from row 2,
  // which by then already holds row 0.
  bitmap.Draw(1, 2, TRect{0, 0, 5, 4}, bitmap);
  for (int y = 2; y < 6; ++y) {
    for (int x = 1; x < 6; ++x) EXPECT_EQ(bitmap.Pixel(x, y), original.Pixel(x - 1, y - 2));
  }
  EXPECT_EQ(bitmap.Pixel(0, 0), original.Pixel(0, 0));
}

TEST(Bitmap32, VertLineIsClippedAndIncludesBothEnds) {
  const struct {
    // firstSet and lastSet are the rows expected to change, with -1 for none. The ends may come in
    // either order and both are drawn, unlike the right and bottom edges of a TRect. From INT_MIN
    // to INT_MAX the length does not fit an int, so the ends have to be clipped before rows are
    // counted.
    int x, y1, y2, firstSet, lastSet;
  } cases[] = {{1, 1, 3, 1, 3},
               {1, 3, 1, 1, 3},
               {1, -5, 2, 0, 2},
               {1, 2, 100, 2, 4},
               {1, INT_MIN, INT_MAX, 0, 4},
               {1, 6, 9, -1, -1},
               {-1, 0, 4, -1, -1},
               {3, 0, 4, -1, -1}};
  for (const auto& c : cases) {
    TBitmap32 bitmap = Filled(3, 5, kSentinel);
    bitmap.VertLine(c.x, c.y1, c.y2, 0xFF373C3C);
    for (int y = 0; y < 5; ++y) {
      for (int x = 0; x < 3; ++x) {
        const bool set = x == c.x && y >= c.firstSet && y <= c.lastSet && c.firstSet >= 0;
        EXPECT_EQ(bitmap.Pixel(x, y), set ? 0xFF373C3Cu : kSentinel)
            << c.x << " " << c.y1 << ".." << c.y2 << " at " << x << ", " << y;
      }
    }
  }
}

} // namespace
