/*
 * Renders text onto white bitmaps and judges the result by the pixels that changed, so the tests
 * need no stored reference images. The renderers share one font face, loaded from an embedded
 * resource. Ink is compared with the measured width and height, with the colour's alpha, and with
 * the same text drawn unclipped. The remaining tests cover point sizes, the mapping of single
 * bytes to Unicode, and fonts or sizes that must raise gfx::EFontError.
 */
#include "platform/gfx/ansi.h"
#include "platform/gfx/errors.h"
#include "platform/gfx/text_renderer.h"
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace {

using gfx::TBitmap32;
using gfx::TColor32;
using gfx::TRect;
using gfx::TTextRenderer;

constexpr TColor32 kPaper = 0xFFFFFFFF;
constexpr TColor32 kInk = 0xFF373C3C;

std::span<const std::byte> FontBytes() {
  const auto font = res::FindResourceData("TESTFONT", "TTFFONT");
  if (!font) throw std::runtime_error("the test font is not embedded");
  return *font;
}

// The face is built on the first call and shared afterwards. If FontBytes throws, the static stays
// uninitialised and the next call tries again.
std::shared_ptr<const gfx::TFontFace> Face() {
  static const auto face = std::make_shared<const gfx::TFontFace>(FontBytes());
  return face;
}

TBitmap32 Paper(int width, int height) {
  TBitmap32 bitmap(width, height);
  bitmap.Clear(kPaper);
  return bitmap;
}

// The smallest rectangle around every pixel that is no longer paper.
std::optional<TRect> InkBounds(const TBitmap32& bitmap) {
  std::optional<TRect> bounds;
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (int x = 0; x < bitmap.Width(); ++x) {
      if (bitmap.Pixel(x, y) == kPaper) continue;
      // Right and Bottom are exclusive, hence the + 1: a single inked pixel at (3, 4) gives {3, 4,
      // 4, 5}. Without any ink the optional stays empty, which is how tests see that nothing was
      // drawn.
      if (!bounds) bounds = TRect{x, y, x + 1, y + 1};
      bounds = TRect{std::min(bounds->Left, x), std::min(bounds->Top, y),
                     std::max(bounds->Right, x + 1), std::max(bounds->Bottom, y + 1)};
    }
  }
  return bounds;
}

TEST(Text, InkStaysInsideTheMeasuredBox) {
  for (const int pixels : {gfx::FontPixelsFromPoints(10), 16, 40}) {
    const TTextRenderer renderer(Face(), pixels);
    for (const char* text : {"Brovane 5+1A", "Murkwell Tibbolo", "Low Freq: 1E02 Hz", "gjpqy|",
                             "\xC4\xC9 \xE9", "[W]", "i"}) {
      TBitmap32 bitmap = Paper(400, 100);
      // An origin away from the corner leaves paper to the left and above, where ink that escapes
      // the box can be seen.
      const int x = 17, y = 9;
      renderer.RenderText(bitmap, x, y, text, kInk);
      const auto ink = InkBounds(bitmap);
      // Must stop the test on failure, because the lines below dereference ink.
      ASSERT_TRUE(ink) << text << " at " << pixels;
      const TRect box{x, y, x + renderer.TextWidth(text), y + renderer.TextHeight()};
      EXPECT_GE(ink->Left, box.Left) << text << " at " << pixels;
      EXPECT_GE(ink->Top, box.Top) << text << " at " << pixels;
      EXPECT_LE(ink->Right, box.Right) << text << " at " << pixels;
      EXPECT_LE(ink->Bottom, box.Bottom) << text << " at " << pixels;
      // The width is the pen's travel, not a generous guess.
      EXPECT_GE(ink->Right, box.Right - pixels / 4 - 1) << text << " at " << pixels;
    }
  }
}

TEST(Text, MeasuresTheFontsOwnAdvances) {
  const TTextRenderer renderer(Face(), 13);
  EXPECT_EQ(renderer.TextWidth(""), 0);
  // Three characters each; a renderer that counted characters at a fixed width would measure both
  // the same.
  EXPECT_LT(renderer.TextWidth("iii"), renderer.TextWidth("WWW"));
  EXPECT_LT(renderer.TextWidth("Low"), renderer.TextWidth("Low Freq"));
  EXPECT_GE(renderer.TextHeight(), 13);
  EXPECT_LE(renderer.TextHeight(), 2 * 13);
}

TEST(Text, EmptyTextAndInvisibleColourDrawNothing) {
  const TTextRenderer renderer(Face(), 13);
  TBitmap32 bitmap = Paper(100, 30);
  renderer.RenderText(bitmap, 5, 5, "", kInk);
  // The same colour as kInk but with alpha 0.
  renderer.RenderText(bitmap, 5, 5, "Brovane", 0x00373C3C);
  EXPECT_FALSE(InkBounds(bitmap));
}

TEST(Text, ColourAlphaScalesTheInk) {
  const TTextRenderer renderer(Face(), 40);
  // Returns the smallest red value in the bitmap, which for black text on white is the pixel with
  // the most ink. It also checks that blending leaves the paper opaque.
  const auto darkest = [&](TColor32 color) {
    TBitmap32 bitmap = Paper(120, 60);
    renderer.RenderText(bitmap, 4, 4, "HI", color);
    int result = 255;
    for (int y = 0; y < bitmap.Height(); ++y) {
      for (const TColor32 pixel : bitmap.ScanLine(y)) {
        result = std::min<int>(result, gfx::RedComponent(pixel));
        EXPECT_EQ(gfx::AlphaComponent(pixel), 255);
      }
    }
    return result;
  };
  EXPECT_EQ(darkest(0xFF000000), 0);
  EXPECT_EQ(darkest(0x33000000), 204); // 255 - 51: a stem's full coverage at alpha 51
}

TEST(Text, ClippedAtEveryEdgeWithoutWritingOutside) {
  const TTextRenderer renderer(Face(), 13);
  const char* text = "Murkwell Tibbolo gjpq";
  constexpr int kLeft = 200, kTop = 40, kWidth = 60, kHeight = 12;
  const struct {
    // The offsets cut the text at the left, right, top and bottom, and then at two edges at once.
    // The largest shift to the left, -200, equals kLeft, so the reference text still starts at
    // column 0 of the large bitmap.
    int x, y;
  } cases[] = {{-30, 0}, {kWidth - 20, 0}, {0, -6}, {0, kHeight - 5}, {-200, -3}, {-5, 3}};
  for (const auto& c : cases) {
    // The same text drawn unclipped into a large bitmap is the reference.
    TBitmap32 large = Paper(600, 100);
    renderer.RenderText(large, kLeft + c.x, kTop + c.y, text, kInk);
    TBitmap32 small = Paper(kWidth, kHeight);
    renderer.RenderText(small, c.x, c.y, text, kInk);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        ASSERT_EQ(small.Pixel(x, y), large.Pixel(kLeft + x, kTop + y))
            << "text at " << c.x << ", " << c.y << ", pixel " << x << ", " << y;
      }
    }
  }
  TBitmap32 small = Paper(kWidth, kHeight);
  // Halving the limits leaves room to add the text's extent to the position without overflowing an
  // int.
  renderer.RenderText(small, INT_MIN / 2, INT_MAX / 2, text, kInk);
  EXPECT_FALSE(InkBounds(small));
}

TEST(Text, FontPixelsFromPointsAtNinetySixPixelsPerInch) {
  // A point is 1/72 inch, so 10 points are 10 * 96 / 72 = 13.33 pixels, rounded to 13; 8 points
  // are 10.67, rounded to 11.
  EXPECT_EQ(gfx::FontPixelsFromPoints(10), 13);
  EXPECT_EQ(gfx::FontPixelsFromPoints(12), 16);
  EXPECT_EQ(gfx::FontPixelsFromPoints(8), 11);
}

TEST(Text, AnsiBytesStandForWindows1252Characters) {
  const struct {
    char c;
    char32_t expected;
  } cases[] = {{'A', U'A'},     {'\x7F', 0x7F}, {'\x80', 0x20AC}, {'\x81', 0x81},
               {'\x9F', 0x178}, {'\xA0', 0xA0}, {'\xE9', 0xE9},   {'\xFF', 0xFF}};
  for (const auto& c : cases) {
    EXPECT_EQ(gfx::AnsiCharToUnicode(c.c), c.expected) << int{static_cast<unsigned char>(c.c)};
  }
}

TEST(Text, DamagedFontOrBadSizeFailsCleanly) {
  const auto font = FontBytes();
  std::vector<std::byte> truncated(font.begin(), font.begin() + 4096);
  std::vector<std::byte> garbage(300, std::byte{0x5A});
  std::vector<std::byte> manyTables(font.begin(), font.begin() + 64);
  // The count is a big-endian 16-bit number at offset 4, so this makes it at least 65280 while 64
  // bytes are present.
  manyTables[4] = std::byte{0xFF}; // table count beyond the bytes
  for (const auto& bytes : {std::vector<std::byte>{}, truncated, garbage, manyTables,
                            std::vector<std::byte>(font.begin(), font.begin() + 15)}) {
    EXPECT_THROW(gfx::TFontFace{bytes}, gfx::EFontError) << bytes.size() << " bytes";
  }
  EXPECT_THROW(TTextRenderer(Face(), 0), gfx::EFontError);
  // kMaxPixels itself is permitted, as the next line checks; one more is refused.
  EXPECT_THROW(TTextRenderer(Face(), TTextRenderer::kMaxPixels + 1), gfx::EFontError);
  EXPECT_NO_THROW(TTextRenderer(Face(), TTextRenderer::kMaxPixels));
  EXPECT_THROW(TTextRenderer(nullptr, 13), gfx::EFontError);
}

} // namespace
