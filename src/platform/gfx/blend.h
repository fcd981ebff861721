#pragma once

#include "platform/gfx/color.h"

#include <cstdint>

// The blend arithmetic on 8-bit channels, as pure functions.
namespace gfx {

// v / 255 rounded to the nearest integer; exact for every v up to 255 * 255.
constexpr std::uint8_t DivideBy255(std::uint32_t v) {
  v += 128;
  return static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
}

// A pixel's alpha weighted by the master alpha of its bitmap.
constexpr std::uint8_t ScaleAlpha(std::uint8_t alpha, std::uint8_t masterAlpha) {
  return DivideBy255(std::uint32_t{alpha} * masterAlpha);
}

// One channel of the foreground laid over the background: weight 0 keeps the background,
// 255 gives the foreground.
constexpr std::uint8_t BlendChannel(std::uint8_t foreground, std::uint8_t background,
                                    std::uint8_t weight) {
  return DivideBy255(std::uint32_t{foreground} * weight +
                     std::uint32_t{background} * (255u - weight));
}

// The foreground over the background by the foreground's alpha scaled by the master alpha.
// The result covers what either of them covered: over an opaque background it stays opaque.
constexpr TColor32 BlendPixel(TColor32 foreground, TColor32 background, std::uint8_t masterAlpha) {
  const std::uint8_t weight = ScaleAlpha(AlphaComponent(foreground), masterAlpha);
  const auto alpha = static_cast<std::uint8_t>(
      weight + DivideBy255(std::uint32_t{AlphaComponent(background)} * (255u - weight)));
  return Color32(BlendChannel(RedComponent(foreground), RedComponent(background), weight),
                 BlendChannel(GreenComponent(foreground), GreenComponent(background), weight),
                 BlendChannel(BlueComponent(foreground), BlueComponent(background), weight), alpha);
}

} // namespace gfx
