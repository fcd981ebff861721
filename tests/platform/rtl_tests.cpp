#include "platform/rtl/exception.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/random.h"
#include "platform/rtl/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace {

TEST(Exception, CarriesItsMessage) {
  try {
    throw rtl::Exception("AudioMaster Error");
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "AudioMaster Error");
  }
}

TEST(RandSeed, AdvancesByTheRuntimeCongruence) {
  rtl::SetRandSeed(0);
  EXPECT_EQ(rtl::NextRandSeed(), 1u);
  EXPECT_EQ(rtl::NextRandSeed(), 134775814u);
  EXPECT_EQ(rtl::RandSeed(), 134775814u);
  rtl::SetRandSeed(0xFFFFFFFFu); // wraps modulo 2^32
  EXPECT_EQ(rtl::NextRandSeed(), static_cast<std::uint32_t>(0xFFFFFFFFull * 134775813ull + 1));
}

TEST(Fpu, ResetLoadsTheControlWord) {
  rtl::ResetFpu();
  // Bit 6 is reserved and reads back as set.
  EXPECT_EQ(rtl::FpuControlWord() & ~0x40, rtl::kFpuControlWord);
}

// 1.05 x 30 lies just below 31.5 in 64 bits; at 53 or 24 bits it rounds onto 31.5, and rounding
// upwards reaches it too.
TEST(Fpu, ExtendedPrecisionWhateverTheCallerLoaded) {
  const std::uint16_t own = rtl::FpuControlWord();
  for (const std::uint16_t word : {0x027F, 0x037F, 0x133F, 0x007F, 0x0B7F}) {
    rtl::LoadFpuControlWord(word);
    const long rounded =
        rtl::InExtendedPrecision([](int width) { return std::lrint(1.05L * width); }, 30);
    const std::uint16_t after = rtl::FpuControlWord();
    rtl::LoadFpuControlWord(own);
    EXPECT_EQ(rounded, 31) << std::hex << word;
    EXPECT_EQ(after | 0x40, word | 0x40) << "the caller's word comes back";
  }
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    int expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
  for (const auto& c : cases) EXPECT_EQ(rtl::RoundHalfEven(c.value), c.expected) << c.value;
  EXPECT_EQ(rtl::RoundHalfEven64(4294967296.5), 4294967296LL);
}

} // namespace
