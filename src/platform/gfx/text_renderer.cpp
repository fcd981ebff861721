/*
 * Measures and draws text from one layout pass, so TextWidth and RenderText agree on where the pen
 * goes. Layout keeps pen positions as fractions of a pixel; RenderText splits each into a
 * whole-pixel position and a remainder for the rasteriser. The scale, ascent and descent are fixed
 * at construction, and later calls only read them.
 */
#include "platform/gfx/text_renderer.h"

#include "platform/gfx/ansi.h"
#include "platform/gfx/blend.h"
#include "platform/gfx/errors.h"

#include <cmath>
#include <cstddef>

namespace gfx {
namespace {

// Lays the coverage of a glyph in the colour over the target, clipped to it.
void BlendCoverage(TBitmap32& target, int left, int top, const TGlyphCoverage& glyph,
                   TColor32 color) {
  const TColor32 rgb = color & 0x00FFFFFFu;
  for (int row = 0; row < glyph.Height; ++row) {
    const auto line = target.ScanLine(top + row);
    if (line.empty()) continue;
    for (int column = 0; column < glyph.Width; ++column) {
      const int x = left + column;
      if (x < 0 || x >= target.Width()) continue;
      const std::uint8_t coverage =
          glyph.Coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(glyph.Width) +
                         static_cast<std::size_t>(column)];
      auto& pixel = line[static_cast<std::size_t>(x)];
      // Coverage becomes the source's alpha byte, and the colour's own alpha goes in separately:
      // coverage 128 with colour 0xFF102030 gives source 0x80102030.
      pixel = BlendPixel(TColor32{coverage} << 24 | rgb, pixel, AlphaComponent(color));
    }
  }
}

} // namespace

TTextRenderer::TTextRenderer(std::shared_ptr<const TFontFace> face, int pixels)
    : face_(std::move(face)) {
  // The parameter has been moved from, so the member is tested, before its first use below.
  if (!face_) throw EFontError("No font");
  // Within this range the rasteriser's pixel coordinates cannot overflow.
  if (pixels < 1 || pixels > kMaxPixels) throw EFontError("Invalid font size");
  scale_ = face_->ScaleForEm(static_cast<float>(pixels));
  // Each part is rounded up by itself: 14.2 and 3.3 give 15 and 4, a height of 19.
  ascent_ = static_cast<int>(std::ceil(static_cast<float>(face_->Ascent()) * scale_));
  descent_ = static_cast<int>(std::ceil(static_cast<float>(face_->Descent()) * scale_));
}

TTextRenderer::TLayout TTextRenderer::Layout(std::string_view text) const {
  TLayout layout;
  layout.glyphs.reserve(text.size());
  for (const char c : text) {
    const int glyph = face_->GlyphIndex(AnsiCharToUnicode(c));
    layout.glyphs.push_back({glyph, layout.advance});
    // The sum stays unrounded so that errors don't build up: three advances of 5.4 end at 16.2,
    // which TextWidth rounds up to 17.
    layout.advance += static_cast<float>(face_->AdvanceWidth(glyph)) * scale_;
  }
  return layout;
}

int TTextRenderer::TextWidth(std::string_view text) const {
  return static_cast<int>(std::ceil(Layout(text).advance));
}

void TTextRenderer::RenderText(TBitmap32& target, int x, int y, std::string_view text,
                               TColor32 color) const {
  if (AlphaComponent(color) == 0) return;
  for (const auto& placed : Layout(text).glyphs) {
    // A pen at 12.75 draws the glyph 12 pixels along, rasterised with a shift of 0.75.
    const float whole = std::floor(placed.penX);
    const TGlyphCoverage glyph = face_->RenderGlyph(placed.glyph, scale_, placed.penX - whole);
    BlendCoverage(target, x + static_cast<int>(whole) + glyph.Left, y + ascent_ + glyph.Top, glyph,
                  color);
  }
}

} // namespace gfx
