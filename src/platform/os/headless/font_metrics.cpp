/*
 * Measures text by a registered font's own tables. CharacterWidths fetches the font's bytes by
 * face, CharacterMap picks a map from its cmap table, and GlyphOf turns each character into the
 * glyph whose advance is read from hmtx and scaled to pixels. The readers are views into those
 * bytes, which must outlive them.
 */
#include "platform/os/headless/font_metrics.h"

#include "platform/os/font_registration.h"
#include "platform/os/font_tables.h"

#include <algorithm>
#include <cmath>

namespace os::headless {
namespace {

// The glyph of a character in a format 4 character map (the one the system's text uses), or 0.
std::uint32_t GlyphOf(const FontReader& map, std::uint32_t character) {
  if (!map.Has(0, 14) || map.Read(0, 2) != 4) return 0;
  // The field holds twice the number of segments.
  const std::size_t segments = map.Read(6, 2) / 2;
  // Four parallel arrays of 16-bit fields, with two spare bytes after the ends. For 3 segments the
  // ends start at 14, the starts at 22, the deltas at 28 and the ranges at 34.
  const std::size_t ends = 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                    ranges = deltas + 2 * segments;
  if (!map.Has(ends, ranges + 2 * segments - ends)) return 0;
  for (std::size_t i = 0; i < segments; ++i) {
    // Segments are sorted by their ends, so the first one that reaches the character is the only
    // candidate; if it starts later, the character lies in a gap.
    if (map.Read(ends + 2 * i, 2) < character) continue;
    const std::uint32_t start = map.Read(starts + 2 * i, 2);
    if (start > character) return 0;
    const std::uint32_t delta = map.Read(deltas + 2 * i, 2);
    const std::uint32_t range = map.Read(ranges + 2 * i, 2);
    // Deltas add modulo 65536, so a large one subtracts: character 65 with delta 65474 gives
    // 65539, which wraps to glyph 3.
    if (range == 0) return (character + delta) & 0xFFFF;
    // A range counts bytes from its own field, not from the start of the map, to the glyph of the
    // segment's first character.
    const std::size_t at = ranges + 2 * i + range + 2 * (character - start);
    if (!map.Has(at, 2)) return 0;
    const std::uint32_t glyph = map.Read(at, 2);
    // A stored 0 means no glyph, so the delta must not be added to it.
    return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
  }
  return 0;
}

// The Windows Unicode map, else the first Unicode one.
std::optional<FontReader> CharacterMap(std::span<const std::byte> font) {
  const auto table = FindFontTable(font, FontTag("cmap"));
  if (!table) return std::nullopt;
  const FontReader cmap(*table);
  if (!cmap.Has(0, 4)) return std::nullopt;
  std::optional<std::size_t> chosen;
  for (std::size_t i = 0, count = cmap.Read(2, 2); i < count; ++i) {
    const std::size_t record = 4 + 8 * i;
    if (!cmap.Has(record, 8)) return std::nullopt;
    const std::uint32_t platform = cmap.Read(record, 2), encoding = cmap.Read(record + 2, 2);
    const std::size_t offset = cmap.Read(record + 4, 4);
    // Replaces a Unicode choice made earlier, while the next line fills only an empty one, so the
    // Windows map wins in either order.
    if (platform == 3 && encoding == 1) chosen = offset;
    if (platform == 0 && !chosen) chosen = offset;
  }
  if (!chosen || !cmap.Has(*chosen, 4)) return std::nullopt;
  const std::size_t length = cmap.Read(*chosen + 2, 2);
  if (!cmap.Has(*chosen, length)) return std::nullopt;
  // Cut to the map's own length, so that GlyphOf's checks stop at its end and not at the table's.
  return FontReader(cmap.Sub(*chosen, length));
}

} // namespace

std::optional<std::vector<int>> CharacterWidths(std::string_view face, int points,
                                                std::string_view text) {
  const auto font = FontDataByFace(face);
  if (!font) return std::nullopt;
  const auto head = FindFontTable(*font, FontTag("head"));
  const auto hhea = FindFontTable(*font, FontTag("hhea"));
  const auto hmtx = FindFontTable(*font, FontTag("hmtx"));
  const auto map = CharacterMap(*font);
  if (!head || !hhea || !hmtx || !map) return std::nullopt;
  const FontReader heads(*head), horizontal(*hhea), metrics(*hmtx);
  if (!heads.Has(18, 2) || !horizontal.Has(34, 2)) return std::nullopt;
  const std::uint32_t unitsPerEm = heads.Read(18, 2);
  const std::uint32_t advances = horizontal.Read(34, 2);
  // The loop clamps glyphs below the number of advances, so this one check covers its reads.
  if (unitsPerEm == 0 || advances == 0 || !metrics.Has(0, 4 * advances)) return std::nullopt;
  // The em is rounded to whole pixels before any advance is scaled: 10 points make 13.33, taken as
  // 13. An advance of 1139 in 2048 units then gives 7.23, so 7 pixels.
  const double pixelsPerEm = std::lround(points * 96.0 / 72.0);
  std::vector<int> widths;
  for (const char c : text) {
    // Glyphs past the last advance share it.
    const std::uint32_t glyph =
        std::min(GlyphOf(*map, static_cast<unsigned char>(c)), advances - 1);
    const double units = metrics.Read(4 * glyph, 2);
    widths.push_back(static_cast<int>(std::lround(units * pixelsPerEm / unitsPerEm)));
  }
  return widths;
}

} // namespace os::headless
