#pragma once

// The first image of an icon file (the layout of .ico files), found without trusting the
// file's counts and offsets.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace os {

struct IconImage {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t colors = 0; // 0: more than 255
  std::int32_t bitsPerPixel = 0;
  std::span<const std::byte> bytes; // the image's bitmap header, palette and masks
};

std::optional<IconImage> FirstIconImage(std::span<const std::byte> file);

} // namespace os
