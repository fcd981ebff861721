#pragma once

#include <cstddef>
#include <span>

namespace gfx {

// The rasteriser trusts every offset, count and length inside a font. This walks all that it
// will read, for the font that starts at the given offset, and raises EFontError naming the
// first thing that would lead it outside the bytes, into endless recursion or into an
// assertion. Answers the font's number of glyphs: glyph indices from the character map that
// are not below it must not reach the rasteriser.
int CheckTrueTypeFont(std::span<const unsigned char> data, std::size_t font);

} // namespace gfx
