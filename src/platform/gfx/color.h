/*
 * Packs four 8-bit channels into one 32-bit pixel and takes them out again by shift and
 * truncation.
 */
#pragma once

#include <cstdint>

namespace gfx {

// A pixel: alpha in the top byte, then red, green and blue.
using TColor32 = std::uint32_t;

constexpr std::uint8_t AlphaComponent(TColor32 color) {
  return static_cast<std::uint8_t>(color >> 24);
}
constexpr std::uint8_t RedComponent(TColor32 color) {
  return static_cast<std::uint8_t>(color >> 16);
}
constexpr std::uint8_t GreenComponent(TColor32 color) {
  return static_cast<std::uint8_t>(color >> 8);
}
constexpr std::uint8_t BlueComponent(TColor32 color) {
  return static_cast<std::uint8_t>(color);
}

constexpr TColor32 Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                           std::uint8_t alpha) {
  // Alpha is widened first so that its shift by 24 stays unsigned: red 255, green 128, blue 0,
  // alpha 255 give 0xFFFF8000.
  return TColor32{alpha} << 24 | TColor32{red} << 16 | TColor32{green} << 8 | blue;
}

} // namespace gfx
