#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace os {

// The names that a TrueType font file gives itself in its name table. Characters outside
// Latin-1 read as '?'.
struct FontNames {
  std::string family;
  std::string style;
  std::string full;
};

// Prefers the Windows records in US English, then any Windows, Unicode or Macintosh record.
// nullopt when the bytes hold no readable name table.
std::optional<FontNames> ReadFontNames(std::span<const std::byte> font);

// True when the font's family or full name is `face`, without regard to case.
bool FontHasFaceName(std::span<const std::byte> font, std::string_view face);

} // namespace os
