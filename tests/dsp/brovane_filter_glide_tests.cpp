// A settled filter skips its coefficient glide; the output must stay bit for bit that of the
// glide run on every sample.

#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

namespace {

using namespace filter_testing;

// The biquad step and the glide as they run without skipping.
class TUnskippedGlide {
public:
  double Process(double x, const TCoefficients& targets) {
    const double y = c_[0] * x + s_[0];
    s_[0] = c_[1] * x + c_[3] * y + s_[1];
    s_[1] = c_[2] * x + c_[4] * y;
    if (!std::isfinite(s_[0]) || !std::isfinite(s_[1])) s_[0] = s_[1] = 0;
    for (std::size_t i = 0; i < c_.size(); ++i)
      c_[i] = static_cast<float>(0.9999 * targets[i] + 0.0001 * c_[i]);
    return y;
  }
  const TCoefficients& Coefficients() const { return c_; }
  void TakeCoefficients(const TCoefficients& c) { c_ = c; }

private:
  TCoefficients c_{};
  double s_[2] = {0, 0};
};

bool SameBits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

TEST(FilterGlideSkip, OutputIsBitIdenticalToTheUnskippedGlide) {
  std::mt19937 random(5);
  std::uniform_real_distribution<double> sample(-1, 1);
  for (const TNamedKind& kind : kAllKinds) {
    SCOPED_TRACE(kind.name);
    const auto filter = Configured(kind.make, 44100, 120, 9, 1.2f);
    const auto other = Configured(kind.make, 44100, 3000, -5, 2);
    SettleCoefficients(*other);
    TUnskippedGlide reference;
    for (int n = 0; n < 30000; ++n) {
      // Retuned now and then, as the parameter handlers do while audio runs.
      if (n == 5000) filter->SetGain(-12);
      if (n == 12000) filter->SetFrequency(7000);
      if (n == 12001) filter->SetBandwidth(0.4f);
      if (n == 20000) filter->SetSampleRate(96000);
      // Copied coefficients glide back to the filter's own targets.
      if (n == 25000) {
        filter->CopyGainFrom(other.get());
        reference.TakeCoefficients(filter->Coefficients());
      }
      // Now and then a sample that overflows the state, which starts it again.
      const double x = n % 7000 == 0 ? 1e308 : sample(random);
      const TCoefficients targets = filter->TargetCoefficients();
      const double expected = reference.Process(x, targets);
      const double got = filter->ProcessSampleGliding(x);
      ASSERT_TRUE(SameBits(got, expected)) << n << ": " << got << " against " << expected;
      ASSERT_EQ(std::memcmp(filter->Coefficients().data(), reference.Coefficients().data(),
                            sizeof(TCoefficients)),
                0)
          << n;
    }
  }
}

// Why skipping changes nothing: a glide step onto an equal target gives the same bits back, for
// every finite single-precision value.
TEST(FilterGlideSkip, AStepOntoAnEqualTargetIsANoOp) {
  const auto expectNoOp = [](std::uint32_t pattern) {
    const float t = std::bit_cast<float>(pattern);
    if (!std::isfinite(t)) return;
    const float stepped = static_cast<float>(0.9999 * t + 0.0001 * t);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(stepped), pattern) << t;
  };
  // Zeros of both signs, the smallest and largest subnormals, 1 and the largest value.
  for (const std::uint32_t pattern :
       {0x00000000u, 0x80000000u, 0x00000001u, 0x807FFFFFu, 0x3F800000u, 0x7F7FFFFFu})
    expectNoOp(pattern);
  std::mt19937 random(11);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 2000000; ++i) expectNoOp(bits(random));
}

} // namespace
