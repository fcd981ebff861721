/*
 * Checks the conversions of the effect declarations in both directions: characters and codes, flag
 * sets and words, flags and names. Each table row is converted forth and back, so the two
 * directions cannot drift apart unnoticed.
 */
#include "framework/DVSTEffect.h"

#include <gtest/gtest.h>

namespace {

TEST(FourCharCodes, PackWithTheFirstCharacterMostSignificant) {
  const struct {
    char chars[4];
    std::uint32_t code;
  } cases[] = {
      {{'V', 's', 't', 'P'}, 0x56737450u}, {{'N', 'v', 'E', 'f'}, 0x4E764566u},
      {{'N', 'o', 'E', 'f'}, 0x4E6F4566u}, {{'B', 'r', 'o', 'v'}, 0x42726F76u},
      {{'C', 'c', 'n', 'K'}, 0x43636E4Bu}, {{'\xE4', 'x', 'y', 'z'}, 0xE478797Au},
  };
  for (const auto& c : cases) {
    const std::int32_t packed = PackFourChars(c.chars[0], c.chars[1], c.chars[2], c.chars[3]);
    // Compared as unsigned because a first character from 0x80 up, such as 0xE4, sets the sign bit
    // of the packed value.
    EXPECT_EQ(static_cast<std::uint32_t>(packed), c.code);
    EXPECT_EQ(FourCharsToString(packed), std::string(c.chars, 4));
  }
  EXPECT_LT(PackFourChars('\x80', 0, 0, 0), 0);
}

TEST(EffFlags, SetAndWordConvertBothWays) {
  using enum TEffFlag;
  // A member's position in the enumeration is its bit: HasEditor, CanMono and CanReplacing are
  // bits 0, 3 and 4, so 1 + 8 + 16 = 0x19.
  const struct {
    TEffFlags flags;
    std::int32_t word;
  } cases[] = {
      {{effFlagsHasEditor, effFlagsCanMono, effFlagsCanReplacing}, 0x19},
      {{effFlagsIsSynth}, 0x100},
      {{effFlagsCanDoubleReplacing}, 0x1000},
      {{effFlagsProgramChunks, effFlagsExtHasBuffer}, 0x820},
      {{}, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EffFlagsToWord(c.flags), c.word);
    EXPECT_EQ(EffFlagsFromWord(c.word), c.flags);
  }
  // Bits 6, 7 and 13 to 31 have no member.
  EXPECT_EQ(EffFlagsFromWord(static_cast<std::int32_t>(0xFFFFE0D9u)),
            (TEffFlags{effFlagsHasEditor, effFlagsCanMono, effFlagsCanReplacing}));
}

TEST(EffFlags, NamesAsFormDescriptionsWriteThem) {
  // Two flags sharing a name would fail here, since the name can lead back to only one of them.
  for (int i = 0; i < kEffFlagCount; ++i) {
    const auto flag = static_cast<TEffFlag>(i);
    EXPECT_EQ(EffFlagFromName(EffFlagName(flag)), flag);
  }
  EXPECT_EQ(EffFlagName(TEffFlag::effFlagsCanReplacing), "effFlagsCanReplacing");
  EXPECT_FALSE(EffFlagFromName("effFlagsUnknown"));
}

} // namespace
