#include "platform/gfx/errors.h"
#include "platform/gfx/font_face.h"
#include "platform/gfx/text_renderer.h"
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::byte>;

// The editor's own font: fonts found by its name on the system reach the same reader.
Bytes EmbeddedFont() {
  const auto font = res::FindResourceData("EMBFONT", "TTFFONT");
  if (!font) throw std::runtime_error("the embedded font is not embedded");
  return {font->begin(), font->end()};
}

std::uint32_t Get(const Bytes& data, std::size_t at, int bytes) {
  std::uint32_t value = 0;
  for (int i = 0; i < bytes; ++i)
    value = value << 8 | std::to_integer<std::uint32_t>(data[at + static_cast<std::size_t>(i)]);
  return value;
}

void Put(Bytes& data, std::size_t at, int bytes, std::uint32_t value) {
  for (int i = bytes - 1; i >= 0; --i, value >>= 8)
    data[at + static_cast<std::size_t>(i)] = static_cast<std::byte>(value & 0xFF);
}

// Where the directory record of a table starts.
std::size_t Record(const Bytes& font, std::string_view tag) {
  for (std::size_t i = 0, count = Get(font, 4, 2); i < count; ++i) {
    const std::size_t record = 12 + 16 * i;
    if (std::string_view(reinterpret_cast<const char*>(&font[record]), 4) == tag) return record;
  }
  throw std::runtime_error("no table " + std::string(tag));
}

std::size_t Table(const Bytes& font, std::string_view tag) {
  return Get(font, Record(font, tag) + 8, 4);
}

// The character map in use, found through its last encoding record.
std::size_t CharacterMap(const Bytes& font) {
  const std::size_t cmap = Table(font, "cmap");
  return cmap + Get(font, cmap + 4 + 8 * (Get(font, cmap + 2, 2) - 1) + 4, 4);
}

TEST(FontCheck, TheEmbeddedFontPassesUntouched) {
  const Bytes font = EmbeddedFont();
  const gfx::TFontFace face(font);
  EXPECT_NE(face.GlyphIndex(U'A'), 0);
  EXPECT_GT(face.AdvanceWidth(face.GlyphIndex(U'A')), 0);
}

// Each would make the rasteriser read outside the font's bytes or recurse without end.
TEST(FontCheck, CraftedFontsAreRefusedBeforeTheRasteriserReadsThem) {
  const struct {
    const char* what;
    std::function<void(Bytes&)> craft;
    const char* message;
  } cases[] = {
      {"the last loca entry past glyf",
       [](Bytes& f) {
         const std::size_t loca = Table(f, "loca"), length = Get(f, Record(f, "loca") + 12, 4);
         Put(f, loca + length - 2, 2, 0xFFFF);
       },
       "glyph data outside the glyf table"},
      {"a loca entry below the one before",
       [](Bytes& f) { Put(f, Table(f, "loca") + 2 * 10, 2, 0); },
       "glyph data outside the glyf table"},
      {"a table longer than the file",
       [](Bytes& f) { Put(f, Record(f, "glyf") + 12, 4, 0x00FFFFFF); }, "a table beyond the data"},
      {"cmap encoding records past the table",
       [](Bytes& f) { Put(f, Table(f, "cmap") + 2, 2, 0x00FF); }, "cmap beyond its data"},
      {"a cmap subtable past the table",
       [](Bytes& f) {
         const std::size_t cmap = Table(f, "cmap");
         Put(f, cmap + 4 + 8 * (Get(f, cmap + 2, 2) - 1) + 4, 4, 0x1000);
       },
       "a character map beyond the cmap table"},
      {"format 4 segments past the subtable",
       [](Bytes& f) { Put(f, CharacterMap(f) + 6, 2, 0xFFFE); }, "a character map beyond its data"},
      {"no Unicode character map",
       [](Bytes& f) {
         const std::size_t cmap = Table(f, "cmap");
         for (std::size_t i = 0; i < Get(f, cmap + 2, 2); ++i) Put(f, cmap + 4 + 8 * i, 2, 1);
       },
       "no Unicode character map"},
      {"hmtx shorter than its metrics", [](Bytes& f) { Put(f, Record(f, "hmtx") + 12, 4, 100); },
       "hmtx beyond its data"},
      {"more glyphs than loca holds", [](Bytes& f) { Put(f, Table(f, "maxp") + 4, 2, 0xFFFF); },
       "loca beyond its data"},
      {"no glyphs", [](Bytes& f) { Put(f, Table(f, "maxp") + 4, 2, 0); }, "no glyphs"},
      {"a composite glyph made of itself",
       [](Bytes& f) {
         const std::size_t loca = Table(f, "loca");
         std::uint32_t g = 0; // the first glyph with an outline (short offsets, in words)
         while (Get(f, loca + 2 * g + 2, 2) - Get(f, loca + 2 * g, 2) < 8) ++g;
         const std::size_t glyph = Table(f, "glyf") + 2 * Get(f, loca + 2 * g, 2);
         Put(f, glyph, 2, 0xFFFF);      // composite
         Put(f, glyph + 10, 2, 0x0002); // placed by offsets, the last component
         Put(f, glyph + 12, 2, g);      // the glyph itself
       },
       "composite glyphs nested too deeply"},
      {"no glyf table", [](Bytes& f) { Put(f, Record(f, "glyf"), 4, 0x676C7978); },
       "no TrueType outlines"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes font = EmbeddedFont();
    c.craft(font);
    try {
      const gfx::TFontFace face(font);
      ADD_FAILURE() << "read";
    } catch (const gfx::EFontError& e) {
      EXPECT_EQ(e.Message(), std::string("Invalid TrueType font: ") + c.message);
    }
  }
}

std::size_t GlyphData(const Bytes& font, std::uint32_t glyph) {
  return Table(font, "glyf") + 2 * Get(font, Table(font, "loca") + 2 * glyph, 2);
}

// The glyphs after the first with an outline, other than skip, with room for a component.
std::vector<std::uint32_t> RoomyGlyphs(const Bytes& font, std::uint32_t skip) {
  std::vector<std::uint32_t> glyphs;
  const std::size_t loca = Table(font, "loca");
  for (std::uint32_t g = 1; glyphs.size() < 2; ++g)
    if (g != skip && Get(font, loca + 2 * g + 2, 2) - Get(font, loca + 2 * g, 2) >= 10)
      glyphs.push_back(g);
  return glyphs;
}

// Turns glyph into a composite of one component, moved by 16-bit offsets and, when scale is
// not 0, scaled by scale / 16384 on both axes.
void MakeComposite(Bytes& font, std::uint32_t glyph, std::uint32_t component, std::int16_t dx,
                   std::int16_t dy, std::int16_t scale = 0) {
  const std::size_t at = GlyphData(font, glyph);
  Put(font, at, 2, 0xFFFF);
  Put(font, at + 10, 2, scale ? 0x000B : 0x0003); // offsets in words, placed by them
  Put(font, at + 12, 2, component);
  Put(font, at + 14, 2, static_cast<std::uint16_t>(dx));
  Put(font, at + 16, 2, static_cast<std::uint16_t>(dy));
  Put(font, at + 18, 2, static_cast<std::uint16_t>(scale));
}

// The rasteriser moves and scales a component's points in 16-bit coordinates: a placement that
// takes one outside could not be kept. "A" has points from 0 to several hundred units.
TEST(FontCheck, CompositesPlacedBeyond16BitCoordinatesAreRefused) {
  const struct {
    const char* what;
    std::int16_t dx, dy, scale;
    bool nested; // a second composite moves the first by the same again
    bool refused;
  } cases[] = {
      {"moved a little", 100, -100, 0, false, false},
      {"moved to the right edge", 32700, 0, 0, false, true},
      // -x - 32500.
      {"mirrored and moved to the left edge", -32500, 0, -0x4000, false, true},
      // Twice the point plus the offset, scaled once more by the matrix's length: 32000 + 4x.
      {"scaled by two with its offset", 16000, 0, 0x7FFF, false, true},
      {"scaled by a half", 8000, 0, 0x2000, false, false},
      {"moved half-way twice", 17000, 0, 0, true, true},
      {"moved a quarter twice", 8000, 8000, 0, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Bytes font = EmbeddedFont();
    const auto a = static_cast<std::uint32_t>(gfx::TFontFace(font).GlyphIndex(U'A'));
    const std::vector<std::uint32_t> glyphs = RoomyGlyphs(font, a);
    MakeComposite(font, glyphs[0], a, c.dx, c.dy, c.scale);
    if (c.nested) MakeComposite(font, glyphs[1], glyphs[0], c.dx, c.dy, c.scale);
    try {
      const gfx::TFontFace face(font);
      EXPECT_FALSE(c.refused) << "read";
      for (const std::uint32_t g : glyphs) face.RenderGlyph(static_cast<int>(g), 0.1f, 0);
    } catch (const gfx::EFontError& e) {
      EXPECT_TRUE(c.refused) << e.Message();
      EXPECT_EQ(e.Message(), "Invalid TrueType font: a composite glyph placed beyond 16-bit "
                             "coordinates");
    }
  }
}

// The rasteriser reads the outline and the metrics of whatever glyph the map names.
TEST(FontCheck, CharactersMappedToGlyphsTheFontLacksGetTheMissingGlyph) {
  Bytes font = EmbeddedFont();
  const std::size_t map = CharacterMap(font), segments = Get(font, map + 6, 2) / 2;
  for (std::size_t i = 0; i < segments; ++i) {
    Put(font, map + 16 + 4 * segments + 2 * i, 2, 30000); // idDelta
    Put(font, map + 16 + 6 * segments + 2 * i, 2, 0);     // idRangeOffset
  }
  const gfx::TFontFace face(font);
  EXPECT_EQ(face.GlyphIndex(U'A'), 0);
  EXPECT_EQ(face.AdvanceWidth(40000), face.AdvanceWidth(0));
  EXPECT_EQ(face.RenderGlyph(-1, 0.1f, 0).Width, face.RenderGlyph(0, 0.1f, 0).Width);
}

// The box comes from the glyph's header: 65534 units wide and high, drawn at 160 pixels to the
// em of 1000 units, it would cover 110 million pixels.
TEST(FontCheck, AGlyphBoxFarBeyondItsEmIsNotRendered) {
  Bytes font = EmbeddedFont();
  const gfx::TFontFace original(font);
  const auto glyph = static_cast<std::uint32_t>(original.GlyphIndex(U'A'));
  const std::size_t header =
      Table(font, "glyf") + 2 * Get(font, Table(font, "loca") + 2 * glyph, 2);
  for (const std::size_t at : {header + 2, header + 4}) Put(font, at, 2, 0x8001); // -32767
  for (const std::size_t at : {header + 6, header + 8}) Put(font, at, 2, 0x7FFF);
  const gfx::TTextRenderer renderer(std::make_shared<const gfx::TFontFace>(font), 160);
  gfx::TBitmap32 bitmap(16, 16);
  try {
    renderer.RenderText(bitmap, 0, 0, "A", 0xFF000000);
    ADD_FAILURE() << "rendered";
  } catch (const gfx::EFontError& e) {
    EXPECT_EQ(e.Message(), "Glyph too large to render");
  }
}

} // namespace
