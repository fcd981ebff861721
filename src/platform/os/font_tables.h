#pragma once

// The tables of a TrueType font file, read with every access checked against the bytes.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace os {

// Big-endian fields inside a range of the file; Has answers whether a read stays inside.
class FontReader {
public:
  explicit FontReader(std::span<const std::byte> bytes) : bytes_(bytes) {}

  bool Has(std::size_t at, std::size_t count) const {
    return at <= bytes_.size() && count <= bytes_.size() - at;
  }
  // Call only where Has(at, count) holds.
  std::uint32_t Read(std::size_t at, int count) const {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
      value = value << 8 | std::to_integer<std::uint32_t>(bytes_[at + static_cast<std::size_t>(i)]);
    return value;
  }
  std::span<const std::byte> Sub(std::size_t at, std::size_t count) const {
    return bytes_.subspan(at, count);
  }

private:
  std::span<const std::byte> bytes_;
};

constexpr std::uint32_t FontTag(const char (&text)[5]) {
  return static_cast<std::uint32_t>(text[0]) << 24 | static_cast<std::uint32_t>(text[1]) << 16 |
         static_cast<std::uint32_t>(text[2]) << 8 | static_cast<std::uint32_t>(text[3]);
}

// The table of the file's first font with that tag, or nothing when it has none or the table
// lies outside the file.
std::optional<std::span<const std::byte>> FindFontTable(std::span<const std::byte> file,
                                                        std::uint32_t tag);

} // namespace os
