#include "read_out_characters.h"

#include "platform/gfx/font_face.h"
#include "platform/gfx/text_renderer.h"
#include "platform/os/font_names.h"
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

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

// A text as the read-out draws it: at size 10 with the renderer's antialiasing, white on
// black, so that a pixel's green is the ink's coverage of it.
class TReadOutInk {
public:
  static constexpr int kWidth = 32;

  explicit TReadOutInk(std::string_view text) : pixels_(kWidth, Renderer().TextHeight()) {
    pixels_.Clear(0xFF000000);
    Renderer().RenderText(pixels_, 0, 0, text, 0xFFFFFFFF);
  }

  static const gfx::TTextRenderer& Renderer() {
    static const gfx::TTextRenderer renderer(std::make_shared<gfx::TFontFace>(Font()),
                                             kReadOutPixels);
    return renderer;
  }

  int Width() const { return pixels_.Width(); }
  int Height() const { return pixels_.Height(); }
  int Coverage(int x, int y) const { return gfx::GreenComponent(pixels_.Pixel(x, y)); }
  bool Inked(int x, int y) const { return Coverage(x, y) >= 128; }

  // The first and last columns and rows that hold ink, both included.
  struct TInkBox {
    std::array<int, 2> columns;
    std::array<int, 2> rows;
  };
  TInkBox InkBox() const {
    TInkBox box{{Width(), -1}, {Height(), -1}};
    for (int y = 0; y < Height(); ++y) {
      for (int x = 0; x < Width(); ++x) {
        if (!Inked(x, y)) continue;
        box.columns = {std::min(box.columns[0], x), std::max(box.columns[1], x)};
        box.rows = {std::min(box.rows[0], y), std::max(box.rows[1], y)};
      }
    }
    return box;
  }

private:
  gfx::TBitmap32 pixels_;
};

// A text's whole dots, column by column across its ink box and row by row over the text's
// height: lit where the ink covers a pixel to within an eighth, dark where it leaves it dark to
// within an eighth, and neither on the grey pixels of a blurred stroke.
enum class TDot { dark, lit, grey };
using TDotColumns = std::vector<std::vector<TDot>>;

TDot DotAt(const TReadOutInk& ink, int x, int y) {
  const int coverage = ink.Coverage(x, y);
  return coverage >= 224 ? TDot::lit : coverage <= 32 ? TDot::dark : TDot::grey;
}

// A column that repeats the one on its left only draws the glyph wider: dropped, so that the
// glyphs' shapes are compared, not their widths (which ZeroIsNarrowerThanO looks at).
TDotColumns ShapeOf(std::string_view text) {
  const TReadOutInk ink(text);
  const auto columns = ink.InkBox().columns;
  TDotColumns shape;
  for (int x = columns[0]; x <= columns[1]; ++x) {
    std::vector<TDot> column;
    for (int y = 0; y < ink.Height(); ++y) column.push_back(DotAt(ink, x, y));
    if (shape.empty() || column != shape.back()) shape.push_back(std::move(column));
  }
  return shape;
}

// Dots that one shape lights and the other leaves dark, with b's first column at a's column
// `offset`; outside its ink box a shape is dark.
int DotsApartAt(const TDotColumns& a, const TDotColumns& b, int offset) {
  const auto dot = [](const TDotColumns& shape, int x, int y) {
    return x >= 0 && x < static_cast<int>(shape.size())
               ? shape[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]
               : TDot::dark;
  };
  const int first = std::min(0, offset);
  const int last = std::max(static_cast<int>(a.size()), offset + static_cast<int>(b.size()));
  int apart = 0;
  for (int x = first; x < last; ++x)
    for (int y = 0; y < TReadOutInk::Renderer().TextHeight(); ++y) {
      const TDot one = dot(a, x, y), other = dot(b, x - offset, y);
      apart +=
          (one == TDot::lit && other == TDot::dark) || (one == TDot::dark && other == TDot::lit);
    }
  return apart;
}

// The whole dots by which two texts' shapes differ, their ink boxes aligned on the left, on
// the right or anywhere a pixel away from either: the least of those counts, so that a glyph
// placed a pixel further in its cell does not count as different.
int WholeDotsApart(std::string_view a, std::string_view b) {
  const TDotColumns shapeA = ShapeOf(a), shapeB = ShapeOf(b);
  const int rightAligned = static_cast<int>(shapeA.size()) - static_cast<int>(shapeB.size());
  int least = std::numeric_limits<int>::max();
  for (const int aligned : {0, rightAligned})
    for (const int shift : {-1, 0, 1})
      least = std::min(least, DotsApartAt(shapeA, shapeB, aligned + shift));
  return least;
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

// Characters alike in outline are told apart as a 5 by 7 dot-matrix display tells them apart,
// by at least three whole dots of their shapes, however wide and wherever in their cells they
// stand: B's straight left side (its corners and its waist) against the
// round corners and pinched waist of 8, the flat top and square corner of 5 against the round
// S, the slash of 0 against O, the flag and foot of 1 against the serifs of I.
TEST(LcdFont, CharactersDrawnAlikeElsewhereDifferByThreeDotsAtTheReadOutsSize) {
  for (const auto [a, b] : {std::array{"B", "8"},
                            {"S", "5"},
                            {"O", "0"},
                            {"I", "1"},
                            {"l", "1"},
                            {"I", "l"},
                            {"o", "0"},
                            {"S", "8"},
                            {"D", "0"}}) {
    EXPECT_GE(WholeDotsApart(a, b), 3) << a << " against " << b;
  }
}

// The characters that the editor's read-out can show, as lcd-characters draws them.
TEST(LcdFont, EveryCharacterOfTheReadOutsDiffersFromEveryOtherByAWholeDot) {
  TEditorSession session;
  const std::set<char> characters = ReadOutCharacters(session);
  for (auto i = characters.begin(); i != characters.end(); ++i) {
    for (auto j = std::next(i); j != characters.end(); ++j) {
      const std::string a(1, *i), b(1, *j);
      EXPECT_GE(WholeDotsApart(a, b), 1) << a << " against " << b;
    }
  }
}

TEST(LcdFont, ZeroIsNarrowerThanO) {
  const auto zero = TReadOutInk("0").InkBox().columns, o = TReadOutInk("O").InkBox().columns;
  EXPECT_LT(zero[1] - zero[0], o[1] - o[0]);
}

// Not in the right-hand column of its cell: its ink's centre lies within a pixel of the
// middle of its advance.
TEST(LcdFont, OneStandsInTheMiddleOfItsCell) {
  const TReadOutInk one("1");
  double weighted = 0, total = 0;
  for (int y = 0; y < one.Height(); ++y) {
    for (int x = 0; x < one.Width(); ++x) {
      weighted += (x + 0.5) * one.Coverage(x, y);
      total += one.Coverage(x, y);
    }
  }
  ASSERT_GT(total, 0);
  EXPECT_NEAR(weighted / total, TReadOutInk::Renderer().TextWidth("1") / 2.0, 1.0);
}

// A cross, not a dot: as tall as a lower-case letter, with both bars across all of its ink.
TEST(LcdFont, PlusIsAFullCrossAsTallAsALowerCaseLetter) {
  const TReadOutInk plus("+");
  const auto [columns, rows] = plus.InkBox();
  EXPECT_EQ(rows, TReadOutInk("x").InkBox().rows);
  EXPECT_EQ(rows, TReadOutInk("o").InkBox().rows);
  const int middleRow = (rows[0] + rows[1]) / 2, middleColumn = (columns[0] + columns[1]) / 2;
  EXPECT_GE(columns[1] - columns[0], 4);
  for (int x = columns[0]; x <= columns[1]; ++x) EXPECT_TRUE(plus.Inked(x, middleRow)) << x;
  for (int y = rows[0]; y <= rows[1]; ++y) EXPECT_TRUE(plus.Inked(middleColumn, y)) << y;
}

} // namespace
