// 8-bit blocks through the shipped library's export with the equaliser on its first factory
// program, which is nearly flat: silence stays at 0x80 from the first block on, full-scale
// ends come out as the soft clipper makes them, and nothing past the block is touched.

#include "dsp_library.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::int32_t kFrames = 576;
constexpr std::int32_t kChannels = 2;
constexpr std::uint8_t kGuard = 0xA5;

class ShippedLibrary8Bit : public ::testing::Test {
protected:
  ShippedLibrary8Bit() { EXPECT_EQ(Module().Init(&Module()), 0); }
  ~ShippedLibrary8Bit() override { Module().Quit(&Module()); }

  winampDSPModule& Module() { return library_.Module(); }

  // Blocks of one byte value; answers the last block's samples and checks the guard bytes.
  std::vector<std::uint8_t> Play(std::uint8_t value, int blocks) {
    std::vector<std::uint8_t> block;
    for (int b = 0; b < blocks; ++b) {
      block.assign(kFrames * kChannels, value);
      block.insert(block.end(), 4, kGuard);
      EXPECT_EQ(Module().ModifySamples(&Module(), block.data(), kFrames, 8, kChannels, 44100),
                kFrames);
      EXPECT_EQ(std::vector<std::uint8_t>(block.end() - 4, block.end()),
                std::vector<std::uint8_t>(4, kGuard));
      block.resize(block.size() - 4);
    }
    return block;
  }

  WinampDspLibrary library_{BROVANE_LIBRARY};
};

TEST_F(ShippedLibrary8Bit, SilenceStaysAt0x80) {
  for (const std::uint8_t sample : Play(0x80, 1)) ASSERT_EQ(sample, 0x80);
  for (const std::uint8_t sample : Play(0x80, 20)) ASSERT_EQ(sample, 0x80);
}

// After the fade-in the program passes these levels at a gain of 1: the clipper writes -1 as
// 18 and 0.9921875 as 237.
TEST_F(ShippedLibrary8Bit, FullScaleEndsComeOutClippedAroundSilence) {
  const struct { std::uint8_t in, out; } kEnds[] = {{0x00, 18}, {0xFF, 237}};
  for (const auto& end : kEnds) {
    const std::vector<std::uint8_t> played = Play(end.in, 20);
    EXPECT_EQ(played.back(), end.out) << int{end.in};
  }
}

} // namespace
