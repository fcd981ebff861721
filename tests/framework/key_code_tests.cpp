#include "framework/DVSTKeyCodes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::uint8_t kShift = 1;
constexpr std::uint8_t kAlt = 2;

TEST(TranslateVstKeyCode, CharactersAndVirtualKeys) {
  const struct {
    std::int32_t character;
    std::uint8_t virt;
    std::uint8_t modifier;
    std::int32_t expected;
  } cases[] = {
      // Characters win over the virtual key; Shift takes 32 off any of them.
      {'a', 0, 0, 'a'},
      {'a', 0, kShift, 'A'},
      {'q', 0, kShift | kAlt, 'Q'},
      {'q', 0, kAlt, 'q'},
      {'q', 0, 0xFC, 'q'},
      {'1', 0, kShift, 17},
      {'A', 0, kShift, 33},
      {' ', 0, kShift, 0},
      {'x', 4, 0, 'x'},
      {-5, 0, kShift, -37},
      {std::numeric_limits<std::int32_t>::min(), 0, kShift, 0x7FFFFFE0},
      {std::numeric_limits<std::int32_t>::max(), 0, 0, std::numeric_limits<std::int32_t>::max()},
      // Without a character, the virtual key; Shift changes nothing there.
      {0, 0, 0, 0},
      {0, 1, 0, 0x08},
      {0, 2, 0, 0x09},
      {0, 3, 0, 0x0C},
      {0, 4, 0, 0x0D},
      {0, 5, 0, 0x13},
      {0, 6, 0, 0x1B},
      {0, 7, kShift, 0x20},
      {0, 8, 0, 0x22},
      {0, 9, 0, 0x23},
      {0, 10, 0, 0x24},
      {0, 11, 0, 0x25},
      {0, 12, 0, 0x26},
      {0, 13, 0, 0x27},
      {0, 14, 0, 0x28},
      {0, 15, 0, 0x26}, // page up gives the up arrow
      {0, 16, 0, 0x28}, // page down gives the down arrow
      {0, 17, 0, 0x29},
      {0, 18, 0, 0x2A},
      {0, 19, 0, 0x0D}, // enter gives return
      {0, 20, 0, 0x2C},
      {0, 21, 0, 0x2D},
      {0, 22, 0, 0x2E},
      {0, 23, 0, 0x2F},
      {0, 24, 0, 0x30}, // keypad digits give the main digits
      {0, 25, 0, 0x31},
      {0, 26, 0, 0x32},
      {0, 27, 0, 0x33},
      {0, 28, 0, 0x34},
      {0, 29, 0, 0x35},
      {0, 30, 0, 0x36},
      {0, 31, 0, 0x37},
      {0, 32, 0, 0x38},
      {0, 33, 0, 0x39},
      {0, 34, 0, 0x6A},
      {0, 35, 0, 0x6B},
      {0, 36, 0, 0x6C},
      {0, 37, 0, 0x6D},
      {0, 38, 0, 0x6E},
      {0, 39, 0, 0x6F},
      {0, 40, 0, 0x70},
      {0, 41, 0, 0x71},
      {0, 42, 0, 0x72},
      {0, 43, 0, 0x73},
      {0, 44, 0, 0x74},
      {0, 45, 0, 0x75},
      {0, 46, 0, 0x76},
      {0, 47, 0, 0x77},
      {0, 48, 0, 0x78},
      {0, 49, 0, 0x79},
      {0, 50, 0, 0x7A},
      {0, 51, 0, 0x7B},
      {0, 52, 0, 0x90},
      {0, 53, 0, 0x91},
      {0, 54, 0, 0x10},
      {0, 55, 0, 0x11},
      {0, 56, 0, 0x12},
      {0, 57, 0, 0x5D},
      {0, 58, 0, 0},
      {0, 255, kShift, 0},
  };
  for (const auto& c : cases) {
    const TVstKeyCode key{c.character, c.virt, c.modifier};
    EXPECT_EQ(TranslateVstKeyCode(key), c.expected)
        << "character " << c.character << ", virt " << int{c.virt} << ", modifier "
        << int{c.modifier};
  }
}

} // namespace
