/*
 * Checks the runtime helpers that numeric results depend on: the random seed's sequence, the x87
 * control word, and rounding to integers, besides the exception's message. The control word is
 * state of the running thread, so the tests that load another one put their own back before they
 * report anything.
 */
#include "platform/rtl/exception.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/random.h"
#include "platform/rtl/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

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
  // Each step is seed * 134775813 + 1 modulo 2^32, so 0 leads to 1 and 1 to 134775814.
  EXPECT_EQ(rtl::NextRandSeed(), 1u);
  EXPECT_EQ(rtl::NextRandSeed(), 134775814u);
  EXPECT_EQ(rtl::RandSeed(), 134775814u);
  rtl::SetRandSeed(0xFFFFFFFFu); // wraps modulo 2^32
  // The product is formed in 64 bits and then cut to 32. As 0xFFFFFFFF acts as -1, the result is 1
  // - 134775813 modulo 2^32, which is 4160191484.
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
  // The words select 53 bits, 64 bits, 64 bits with bit 6 clear, 24 bits, and 64 bits rounding
  // upwards. A computation that kept the caller's precision or rounding would give 32 for the
  // first, fourth and fifth.
  for (const std::uint16_t word : {0x027F, 0x037F, 0x133F, 0x007F, 0x0B7F}) {
    rtl::LoadFpuControlWord(word);
    const long rounded =
        rtl::InExtendedPrecision([](int width) { return std::lrint(1.05L * width); }, 30);
    const std::uint16_t after = rtl::FpuControlWord();
    // Comes before the expectations, so that they and any output run under the test's own word.
    rtl::LoadFpuControlWord(own);
    EXPECT_EQ(rounded, 31) << std::hex << word;
    EXPECT_EQ(after | 0x40, word | 0x40) << "the caller's word comes back";
  }
}

// A computation that raises leaves the caller's word loaded all the same.
TEST(Fpu, TheCallersWordComesBackWhenTheComputationRaises) {
  const std::uint16_t own = rtl::FpuControlWord();
  rtl::LoadFpuControlWord(0x027F);
  bool raised = false;
  try {
    // The lambda never returns a value, so its int result has to be spelled out; it would
    // otherwise be deduced as void.
    rtl::InExtendedPrecision([](int) -> int { throw rtl::Exception("inside"); }, 0);
  } catch (const rtl::Exception&) {
    raised = true;
  }
  const std::uint16_t after = rtl::FpuControlWord();
  rtl::LoadFpuControlWord(own);
  EXPECT_TRUE(raised);
  EXPECT_EQ(after | 0x40, 0x027F | 0x40);
}

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    double value;
    // 1.5 and 2.5 both give 2, which rounding halves upwards would not.
    int expected;
  } cases[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {-0.5, 0}, {-1.5, -2}, {2.4999, 2}, {-2.6, -3}};
  for (const auto& c : cases) EXPECT_EQ(rtl::RoundHalfEven(c.value), c.expected) << c.value;
  // 2^32 + 0.5 is exact in a double and lies beyond 32 bits, so the tie is decided in the 64-bit
  // version.
  EXPECT_EQ(rtl::RoundHalfEven64(4294967296.5), 4294967296LL);
}

// Beyond the range the nearer end comes out, not a wrapped or undefined number; NaN gives 0.
TEST(Rounding, SaturatesOutsideTheRange) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr std::int32_t max32 = 2147483647, min32 = -2147483647 - 1;
  const struct {
    double value;
    std::int32_t expected;
  } cases32[] = {{2147483647.0, max32},
                 {2147483647.4, max32},
                 {2147483647.5, max32},
                 {2147483648.0, max32},
                 {2.5e9, max32},
                 {1e300, max32},
                 {inf, max32},
                 {-2147483648.0, min32},
                 {-2147483648.5, min32},
                 {-2147483649.0, min32},
                 {-2.5e9, min32},
                 {-inf, min32},
                 {nan, 0}};
  // 2147483647.5 would round to 2147483648, one too many, and is held at the maximum.
  // -2147483648.5 is a tie whose even neighbour is the minimum itself.
  for (const auto& c : cases32) EXPECT_EQ(rtl::RoundHalfEven(c.value), c.expected) << c.value;

  constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
  // Doubles just below 2^63 are 1024 apart, so no input equals max64: the largest that fits is
  // 2^63 - 1024, and the next one is already out of range.
  const struct {
    double value;
    std::int64_t expected;
  } cases64[] = {{9223372036854774784.0, 9223372036854774784LL}, // the largest double below 2^63
                 {9223372036854775808.0, max64},
                 {1e19, max64},
                 {inf, max64},
                 {-9223372036854775808.0, min64},
                 {-1e19, min64},
                 {-inf, min64},
                 {nan, 0}};
  for (const auto& c : cases64) EXPECT_EQ(rtl::RoundHalfEven64(c.value), c.expected) << c.value;
}

} // namespace
