#include "platform/gfx/font_face.h"

#include "platform/gfx/errors.h"
#include "platform/gfx/truetype_check.h"

#include <stb_truetype.h>

#include <cstdint>

namespace gfx {

TFontFace::TFontFace(std::span<const std::byte> data)
    : data_(reinterpret_cast<const unsigned char*>(data.data()),
            reinterpret_cast<const unsigned char*>(data.data()) + data.size()),
      info_(std::make_unique<stbtt_fontinfo>()) {
  // A font collection's header needs 16 bytes before the first font can be found.
  const int font = data_.size() < 16 ? -1 : stbtt_GetFontOffsetForIndex(data_.data(), 0);
  if (font < 0) throw EFontError("Invalid TrueType font");
  glyphs_ = CheckTrueTypeFont(data_, static_cast<std::size_t>(font));
  if (!stbtt_InitFont(info_.get(), data_.data(), font)) throw EFontError("Invalid TrueType font");
  int lineGap = 0;
  stbtt_GetFontVMetrics(info_.get(), &ascent_, &descent_, &lineGap);
  descent_ = -descent_;
}

TFontFace::~TFontFace() = default;

float TFontFace::ScaleForEm(float pixels) const {
  return stbtt_ScaleForMappingEmToPixels(info_.get(), pixels);
}

int TFontFace::GlyphIndex(char32_t codepoint) const {
  return Existing(stbtt_FindGlyphIndex(info_.get(), static_cast<int>(codepoint)));
}

// The rasteriser reads metrics and outlines of any index it is given.
int TFontFace::Existing(int glyph) const {
  return glyph >= 0 && glyph < glyphs_ ? glyph : 0;
}

int TFontFace::AdvanceWidth(int glyph) const {
  int advance = 0, leftSideBearing = 0;
  stbtt_GetGlyphHMetrics(info_.get(), Existing(glyph), &advance, &leftSideBearing);
  return advance;
}

TGlyphCoverage TFontFace::RenderGlyph(int glyph, float scale, float shiftX) const {
  glyph = Existing(glyph);
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBoxSubpixel(info_.get(), glyph, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
  TGlyphCoverage result{x0, y0, x1 - x0, y1 - y0, {}};
  if (result.Width <= 0 || result.Height <= 0) return {};
  // A glyph's box comes from the font; at the largest size a real one covers a few million
  // pixels, so a larger box is a damaged font, not a reason to allocate gigabytes.
  constexpr std::uint64_t kMaxGlyphPixels = std::uint64_t{1} << 24;
  const auto size =
      static_cast<std::uint64_t>(result.Width) * static_cast<std::uint64_t>(result.Height);
  if (size > kMaxGlyphPixels) throw EFontError("Glyph too large to render");
  result.Coverage.resize(static_cast<std::size_t>(size));
  stbtt_MakeGlyphBitmapSubpixel(info_.get(), result.Coverage.data(), result.Width, result.Height,
                                result.Width, scale, scale, shiftX, 0, glyph);
  return result;
}

} // namespace gfx
