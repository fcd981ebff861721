#include "platform/gfx/font_face.h"
#include "platform/gfx/text_renderer.h"
#include "platform/os/font_names.h"
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// The read-out's rectangle is 140 by 21 pixels; its texts are drawn from 4 pixels below its
// top edge in the font at 10 points.
constexpr int kReadOutWidth = 140;
constexpr int kTextRoom = 21 - 4;
constexpr int kReadOutPixels = gfx::FontPixelsFromPoints(10);

std::span<const std::byte> Font() {
  const auto font = res::FindResourceData("BROVFONT", "TTFFONT");
  return font ? *font : std::span<const std::byte>{};
}

TEST(LcdFont, NamesItselfAsTheEditorSelectsIt) {
  const auto names = os::ReadFontNames(Font());
  ASSERT_TRUE(names.has_value());
  EXPECT_EQ(names->family, "LCD2");
  EXPECT_EQ(names->style, "Ultra");
  EXPECT_EQ(names->full, "LCD2 Ultra");
  EXPECT_TRUE(os::FontHasFaceName(Font(), "lcd2 ultra"));
}

TEST(LcdFont, DrawsEveryPrintableCharacter) {
  const gfx::TFontFace face(Font());
  const float scale = face.ScaleForEm(kReadOutPixels);
  for (char32_t c = 32; c < 127; ++c) {
    SCOPED_TRACE(static_cast<char>(c));
    const int glyph = face.GlyphIndex(c);
    ASSERT_NE(glyph, 0) << "no glyph";
    EXPECT_GT(face.AdvanceWidth(glyph), 0);
    if (c == ' ') continue;
    const auto coverage = face.RenderGlyph(glyph, scale, 0).Coverage;
    EXPECT_TRUE(std::any_of(coverage.begin(), coverage.end(), [](auto v) { return v > 0; }))
        << "no ink";
  }
}

TEST(LcdFont, TheLongestProgramNamesFitTheReadOut) {
  const gfx::TTextRenderer renderer(std::make_shared<gfx::TFontFace>(Font()), kReadOutPixels);
  EXPECT_LE(renderer.TextHeight(), kTextRoom);
  // The widest of the factory programs' names as the read-out shortens them.
  for (const char* name : {"Not so Subtle Smile", "Meatball+Confetti", "good sound plssss",
                           "Nimbus Heartburn", "Slightly Brighter"}) {
    EXPECT_LE(renderer.TextWidth(name), kReadOutWidth) << name;
  }
}

} // namespace
