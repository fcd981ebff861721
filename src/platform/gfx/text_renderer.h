#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/font_face.h"

#include <memory>
#include <string_view>
#include <vector>

namespace gfx {

// The pixels of a font size in points on a screen of 96 pixels per inch, rounded.
constexpr int FontPixelsFromPoints(int points) {
  return (points * 96 + 36) / 72;
}

// Texts in one font face with an em of a given number of pixels: measured, and drawn with
// antialiasing into bitmaps. Texts are ANSI strings. A text's cell starts at its position and
// is TextWidth wide and TextHeight high: the font's ascent above the baseline, its descent below.
class TTextRenderer {
public:
  static constexpr int kMaxPixels = 2048;

  // Raises EFontError without a face or for a size outside 1 to kMaxPixels.
  TTextRenderer(std::shared_ptr<const TFontFace> face, int pixels);

  int TextWidth(std::string_view text) const;
  int TextHeight() const { return ascent_ + descent_; }

  // Blends the text in the colour with the top-left corner of its cell at (x, y); the colour's
  // alpha scales the ink, so alpha 0 draws nothing.
  void RenderText(TBitmap32& target, int x, int y, std::string_view text, TColor32 color) const;

private:
  struct TPlacedGlyph {
    int glyph;
    float penX;
  };
  // The glyphs of a text with their pen positions, and where the pen ends.
  struct TLayout {
    std::vector<TPlacedGlyph> glyphs;
    float advance = 0;
  };
  TLayout Layout(std::string_view text) const;

  std::shared_ptr<const TFontFace> face_;
  float scale_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
};

} // namespace gfx
