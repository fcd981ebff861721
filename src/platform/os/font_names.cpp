/*
 * Reads a font's family, style and full names from its name table and matches a face name against
 * them. ReadFontNames goes through the records once, keeping for each name the text of the most
 * preferred record so far. Names come out as Latin-1, with '?' for characters outside it, so
 * FontHasFaceName compares single bytes.
 */
#include "platform/os/font_names.h"

#include "platform/os/font_tables.h"

#include <array>
#include <cctype>
#include <cstdint>

namespace os {
namespace {

constexpr std::uint16_t kFamilyId = 1, kStyleId = 2, kFullId = 4;

char LatinOne(std::uint32_t codepoint) {
  return codepoint < 0x100 ? static_cast<char>(codepoint) : '?';
}

std::string Decode(const FontReader& text, std::size_t length, bool utf16) {
  std::string decoded;
  if (!utf16) {
    // Macintosh Roman agrees with Latin-1 on the ASCII characters that names use.
    for (std::size_t i = 0; i < length; ++i) decoded += LatinOne(text.Read(i, 1));
    return decoded;
  }
  // An odd last byte is ignored: length 5 reads units at 0 and 2.
  for (std::size_t i = 0; i + 1 < length; i += 2) {
    const std::uint32_t unit = text.Read(i, 2);
    // A surrogate pair stands for one character beyond Latin-1.
    if (unit >= 0xDC00 && unit < 0xE000) continue;
    // The first half of a surrogate pair lands here and gives the pair its single '?'.
    decoded += LatinOne(unit);
  }
  return decoded;
}

// How much a name record is preferred; -1 for records in an encoding we do not read.
int Preference(std::uint32_t platform, std::uint32_t encoding, std::uint32_t language) {
  if (platform == 3 && (encoding == 0 || encoding == 1 || encoding == 10))
    return language == 0x409 ? 3 : 2;
  if (platform == 0) return 1;
  if (platform == 1 && encoding == 0) return 0;
  return -1;
}

bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

} // namespace

std::optional<FontNames> ReadFontNames(std::span<const std::byte> font) {
  const auto table = FindFontTable(font, FontTag("name"));
  if (!table) return std::nullopt;
  const FontReader names(*table);
  if (!names.Has(0, 6)) return std::nullopt;
  const std::size_t count = names.Read(2, 2), storage = names.Read(4, 2);
  FontNames result;
  std::array<int, 3> best = {-1, -1, -1}; // family, style, full
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t record = 6 + i * 12;
    // A record cut off by the table's end gives up the whole result, whereas a text outside the
    // table only skips its record.
    if (!names.Has(record, 12)) return std::nullopt;
    const std::uint32_t platform = names.Read(record, 2), encoding = names.Read(record + 2, 2);
    const std::uint32_t id = names.Read(record + 6, 2);
    const std::size_t length = names.Read(record + 8, 2);
    const std::size_t at = storage + names.Read(record + 10, 2);
    const int slot = id == kFamilyId ? 0 : id == kStyleId ? 1 : id == kFullId ? 2 : -1;
    const int preference = Preference(platform, encoding, names.Read(record + 4, 2));
    // On a tie the earlier record stays. With preferences 0, 3, 1 for one name, the second
    // replaces the first and the third is ignored. A skipped record leaves best alone, so a less
    // preferred one can still supply the name.
    if (slot < 0 || preference <= best[slot] || !names.Has(at, length)) continue;
    best[slot] = preference;
    std::string& name = slot == 0 ? result.family : slot == 1 ? result.style : result.full;
    name = Decode(FontReader(names.Sub(at, length)), length, platform != 1);
  }
  return result;
}

bool FontHasFaceName(std::span<const std::byte> font, std::string_view face) {
  const auto names = ReadFontNames(font);
  // A name the font lacks stays empty and would equal an empty face, hence the test.
  return names && !face.empty() && (SameText(names->family, face) || SameText(names->full, face));
}

} // namespace os
