#include "platform/gfx/blend.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using gfx::TColor32;

TEST(Blend, DivideBy255RoundsToNearestForEveryProductOfTwoBytes) {
  for (std::uint32_t v = 0; v <= 255u * 255u; ++v) {
    ASSERT_EQ(gfx::DivideBy255(v), (2 * v + 255) / 510) << v;
  }
}

TEST(Blend, PixelsAgainstHandComputedValues) {
  const struct {
    TColor32 foreground, background;
    std::uint8_t masterAlpha;
    TColor32 expected;
  } cases[] = {
      // Weight 128: red 255 * 128 / 255 = 128, blue 255 * 127 / 255 = 127.
      {0x80FF0000, 0xFF0000FF, 255, 0xFF80007F},
      // Master alpha 128 on an opaque pixel gives the same weight.
      {0xFFFF0000, 0xFF0000FF, 128, 0xFF80007F},
      // Alpha 128 and master 128: weight 128 * 128 / 255 = 64.25 -> 64; 255 * 191 / 255 = 191.
      {0x80FF0000, 0xFF0000FF, 128, 0xFF4000BF},
      // Weight 51 of grey 0x37 over white: (0x37 * 51 + 255 * 204) / 255 = 215.0 -> 0xD7.
      {0x33373737, 0xFFFFFFFF, 255, 0xFFD7D7D7},
      {0xFF123456, 0xFF654321, 255, 0xFF123456}, // opaque replaces
      {0x00123456, 0xFF654321, 255, 0xFF654321}, // transparent keeps
      {0xFF123456, 0xFF654321, 0, 0xFF654321},   // master alpha 0 keeps
      // Over a transparent background the colour still mixes, the alpha is the weight.
      {0x80FF0000, 0x00000000, 255, 0x80800000},
      // Half over half: 128 + 128 * 127 / 255 = 191.75 -> 192.
      {0x80FF0000, 0x800000FF, 255, 0xC080007F},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(gfx::BlendPixel(c.foreground, c.background, c.masterAlpha), c.expected)
        << std::hex << c.foreground << " over " << c.background << " at " << int{c.masterAlpha};
  }
}

TEST(Blend, MasterAlphaScalesThePixelAlpha) {
  EXPECT_EQ(gfx::ScaleAlpha(255, 255), 255);
  EXPECT_EQ(gfx::ScaleAlpha(255, 8), 8);
  EXPECT_EQ(gfx::ScaleAlpha(200, 0), 0);
  EXPECT_EQ(gfx::ScaleAlpha(100, 51), 20); // 5100 / 255 = 20 exactly
  EXPECT_EQ(gfx::BlendChannel(200, 100, 0), 100);
  EXPECT_EQ(gfx::BlendChannel(200, 100, 255), 200);
}

} // namespace
