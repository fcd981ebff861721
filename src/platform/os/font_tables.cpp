/*
 * Looks a table up by its tag in the directory of the file's first font and answers a view into
 * the caller's bytes, which must outlive it. Offsets read from the file are checked before they
 * are followed.
 */
#include "platform/os/font_tables.h"

namespace os {

std::optional<std::span<const std::byte>> FindFontTable(std::span<const std::byte> bytes,
                                                        std::uint32_t tag) {
  const FontReader file(bytes);
  std::size_t font = 0;
  // A collection holds the offset of its first font's directory at byte 12; a plain font file
  // starts with the directory at 0.
  if (file.Has(0, 16) && file.Read(0, 4) == FontTag("ttcf")) font = file.Read(12, 4);
  if (!file.Has(font, 12)) return std::nullopt;
  const std::size_t tables = file.Read(font + 4, 2);
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = font + 12 + i * 16;
    if (!file.Has(record, 16)) return std::nullopt;
    if (file.Read(record, 4) != tag) continue;
    const std::size_t offset = file.Read(record + 8, 4), length = file.Read(record + 12, 4);
    if (!file.Has(offset, length)) return std::nullopt;
    return file.Sub(offset, length);
  }
  return std::nullopt;
}

} // namespace os
