#include "platform/os/icon_file.h"

namespace os {
namespace {

constexpr std::size_t kDirectorySize = 6;
constexpr std::size_t kEntrySize = 16;

std::uint32_t Little(std::span<const std::byte> bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (std::size_t i = count; i-- > 0;)
    value = value << 8 | std::to_integer<std::uint32_t>(bytes[at + i]);
  return value;
}

} // namespace

std::optional<IconImage> FirstIconImage(std::span<const std::byte> file) {
  if (file.size() < kDirectorySize + kEntrySize) return std::nullopt;
  if (Little(file, 0, 2) != 0 || Little(file, 2, 2) != 1 || Little(file, 4, 2) == 0)
    return std::nullopt;
  const std::size_t entry = kDirectorySize;
  const std::uint32_t size = Little(file, entry + 8, 4);
  const std::uint32_t offset = Little(file, entry + 12, 4);
  if (offset > file.size() || size > file.size() - offset || size < 40) return std::nullopt;
  IconImage image;
  // 0 in the directory stands for 256.
  image.width =
      std::to_integer<std::int32_t>(file[entry]) ? std::to_integer<std::int32_t>(file[entry]) : 256;
  image.height = std::to_integer<std::int32_t>(file[entry + 1])
                     ? std::to_integer<std::int32_t>(file[entry + 1])
                     : 256;
  image.colors = std::to_integer<std::int32_t>(file[entry + 2]);
  image.bytes = file.subspan(offset, size);
  image.bitsPerPixel = static_cast<std::int32_t>(Little(image.bytes, 14, 2));
  return image;
}

} // namespace os
