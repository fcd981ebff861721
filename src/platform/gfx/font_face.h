#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

struct stbtt_fontinfo;

namespace gfx {

// A glyph rasterised with antialiasing: coverage 0..255 per pixel, row by row; (Left, Top) is
// its top-left corner relative to the pen position on the baseline.
struct TGlyphCoverage {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
};

// A TrueType font file, parsed once. Distances are in font units unless a scale is given.
class TFontFace {
public:
  // Keeps its own copy of the bytes. Raises EFontError when they are not a TrueType font
  // that the rasteriser can read without leaving them.
  explicit TFontFace(std::span<const std::byte> data);
  ~TFontFace();
  TFontFace(const TFontFace&) = delete;
  TFontFace& operator=(const TFontFace&) = delete;

  // Pixels per font unit for an em of the given pixels.
  float ScaleForEm(float pixels) const;
  // Above and below the baseline, both positive.
  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  // The glyph of a character; 0, the missing-glyph box, when the font has none. Glyph
  // arguments outside the font stand for glyph 0 too.
  int GlyphIndex(char32_t codepoint) const;
  int AdvanceWidth(int glyph) const;
  // The glyph at the given scale, moved right by shiftX (0 <= shiftX < 1) pixels.
  TGlyphCoverage RenderGlyph(int glyph, float scale, float shiftX) const;

private:
  int Existing(int glyph) const;

  std::vector<unsigned char> data_;
  std::unique_ptr<stbtt_fontinfo> info_;
  int glyphs_ = 0;
  int ascent_ = 0;
  int descent_ = 0;
};

} // namespace gfx
