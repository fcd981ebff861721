/*
 * Checks what the setters store, which limits they apply and which derived values follow. A
 * setting passes through the angle, its sine, alpha or the gain factor to CalculateCoefficients,
 * which yields the targets. A counting subclass replaces that last step where a test asks whether
 * a setter triggers it; the other tests use real filters and read the derived values, the state or
 * the magnitude.
 */
#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using namespace filter_testing;

// Counts how often the recalculation chain reaches the formula.
class TCountingFilter : public TIIRFilter {
public:
  // A virtual call made while the base is being constructed would not reach the override below, so
  // the count covers only what the setters cause.
  TCountingFilter() : TIIRFilter(0) {}
  void CalculateCoefficients() override { ++calculations; }
  int calculations = 0;
};

TEST(FilterConstruction, EveryKindStartsAtTheDefaults) {
  const struct {
    TFilterFactory make;
    TFilterKind kind;
    const char* name;
  } cases[] = {
      {Make<TPeakFilter>, TFilterKind::fkPeak, "Peak Type I"},
      {Make<TLowShelfFilter>, TFilterKind::fkLowShelf, "LowShelf"},
      {Make<THighShelfFilter>, TFilterKind::fkHighShelf, "HighShelf"},
      {Make<TMarvexPeakFilter>, TFilterKind::fkPeak, "Marvex Peak"},
      {Make<TMarvexLSFilter>, TFilterKind::fkLowShelf, "Marvex LowShelf"},
      {Make<TMarvexHSFilter>, TFilterKind::fkHighShelf, "Marvex HighShelf"},
  };
  const double w0 = 2 * std::numbers::pi * 1000 / 44100;
  // At bandwidth 1 the bandwidth drops out as a factor. With w0 = 0.1425 the sinh argument is
  // about 0.347 and alpha about 0.0503.
  const double alpha =
      std::sin(w0) * std::sinh(std::cos(0.43 * w0) * std::log(2.0) / 2 * w0 / std::sin(w0));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto filter = c.make();
    EXPECT_EQ(filter->Kind(), c.kind);
    EXPECT_EQ(filter->FilterName(), c.name);
    EXPECT_EQ(filter->Tag(), 0);
    EXPECT_EQ(filter->Frequency(), 1000);
    EXPECT_EQ(filter->Gain(), 0);
    EXPECT_EQ(filter->Bandwidth(), 1);
    EXPECT_EQ(filter->SampleRate(), 44100);
    EXPECT_EQ(filter->SampleRateReciprocal(), 1.0 / 44100);
    EXPECT_DOUBLE_EQ(filter->W0(), w0);
    EXPECT_DOUBLE_EQ(filter->SinW0(), std::sin(w0));
    EXPECT_DOUBLE_EQ(filter->Alpha(), alpha);
    EXPECT_EQ(filter->GainFactor(), 1);
    // Construction computes the angle and alpha but no coefficients, so a filter has all-zero
    // targets until a setter runs.
    EXPECT_EQ(filter->Coefficients(), TCoefficients{});
    EXPECT_EQ(filter->TargetCoefficients(), TCoefficients{});
  }
}

TEST(FilterConstruction, ATagIsKept) {
  EXPECT_EQ(TMarvexPeakFilter(-7).Tag(), -7);
  EXPECT_EQ(TMarvexPeakFilter(-7).FilterName(), "Marvex Peak");
}

TEST(FilterSettings, FrequencyStopsAt20HzAndAlwaysRecalculates) {
  TCountingFilter filter;
  filter.SetFrequency(10);
  EXPECT_EQ(filter.Frequency(), 20);
  EXPECT_DOUBLE_EQ(filter.W0(), 2 * std::numbers::pi * 20 / 44100);
  // The stored frequency is already 20 after the limit, yet setting it again must count as a
  // second calculation.
  filter.SetFrequency(20);
  EXPECT_EQ(filter.calculations, 2);
}

TEST(FilterSettings, SampleRateIgnoresZeroAndTheCurrentRate) {
  TCountingFilter filter;
  // Zero is dropped, which keeps the reciprocal finite, and the current rate returns without a
  // calculation, unlike an unchanged frequency.
  filter.SetSampleRate(0);
  filter.SetSampleRate(44100);
  EXPECT_EQ(filter.calculations, 0);
  EXPECT_EQ(filter.SampleRate(), 44100);

  filter.SetSampleRate(48000);
  EXPECT_EQ(filter.calculations, 1);
  EXPECT_EQ(filter.SampleRateReciprocal(), 1.0 / 48000);
  EXPECT_DOUBLE_EQ(filter.W0(), 2 * std::numbers::pi * 1000 / 48000);
}

TEST(FilterSettings, BandwidthRecalculatesAlphaOnlyWhenItChanges) {
  TCountingFilter filter;
  const double alpha = filter.Alpha();
  // An unchanged bandwidth keeps alpha but still reaches the formula, which is why two calls count
  // two calculations.
  filter.SetBandwidth(1);
  EXPECT_EQ(filter.Alpha(), alpha);
  filter.SetBandwidth(2);
  EXPECT_GT(filter.Alpha(), alpha);
  EXPECT_EQ(filter.calculations, 2);
}

// Dividing by 40 instead of 20 gives the square root of the linear gain: 6 dB becomes 10^0.15 =
// 1.41254, whose square is the 1.99526 a peak reaches.
TEST(FilterSettings, GainFactorIsTenToTheGainOverForty) {
  const struct {
    float gain;
    double factor;
  } cases[] = {{6, 1.41254}, {-18, 0.35481}, {0, 1}};
  for (const auto& c : cases) {
    TPeakFilter filter;
    filter.SetGain(c.gain);
    EXPECT_NEAR(filter.GainFactor(), c.factor, 1e-5) << c.gain;
    EXPECT_NEAR(filter.GainFactor(), std::pow(10.0, c.gain / 40.0), 1e-11) << c.gain;
  }
}

TEST(FilterSettings, AngleIsLimitedBelowNyquistButItsSineIsNot) {
  TPeakFilter filter;
  filter.SetSampleRate(11025);
  filter.SetFrequency(7000);
  // 2 * pi * 7000 / 11025 is about 3.989, beyond pi, so the angle is held at 3.1. The sine still
  // comes from 3.989 and is negative; code that combines the two must expect them to disagree
  // here.
  EXPECT_EQ(filter.W0(), 3.1);
  EXPECT_NEAR(filter.SinW0(), -0.74978, 1e-5);
}

TEST(FilterSettings, FrequencyGainBandwidthStoresAsGivenAndClearsTheState) {
  TPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  SettleCoefficients(filter);
  filter.ProcessSampleGliding(1);
  // Stops the test if the state is already zero, as the clearing checked below would then prove
  // nothing.
  ASSERT_NE(filter.State()[0], 0);

  // Unlike SetFrequency, this setter does not raise 10 Hz to 20 Hz.
  filter.SetFrequencyGainBandwidth(10, -6, 2);
  EXPECT_EQ(filter.Frequency(), 10);
  EXPECT_EQ(filter.Gain(), -6);
  EXPECT_EQ(filter.Bandwidth(), 2);
  EXPECT_NEAR(filter.GainFactor(), std::pow(10.0, -6 / 40.0), 1e-11);
  EXPECT_EQ(filter.State(), (std::array<double, 2>{0, 0}));
}

// The alpha formula contains w0 / sin(w0), which is 0 / 0 at this frequency; the result must be 0
// and not NaN, whatever the bandwidth.
TEST(FilterSettings, AlphaIsZeroAtAFrequencyOfZero) {
  for (const float bandwidth : {0.0f, 1.0f}) {
    TPeakFilter filter;
    filter.SetFrequencyGainBandwidth(0, 6, bandwidth);
    EXPECT_EQ(filter.SinW0(), 0) << bandwidth;
    EXPECT_EQ(filter.Alpha(), 0) << bandwidth;
  }
}

TEST(FilterSettings, ResetClearsGainAndState) {
  TPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  SettleCoefficients(filter);
  filter.ProcessSampleGliding(1);
  filter.Reset();
  EXPECT_EQ(filter.Gain(), 0);
  EXPECT_EQ(filter.GainFactor(), 1);
  EXPECT_EQ(filter.State(), (std::array<double, 2>{0, 0}));
  // A b0 of 1 shows that the targets were recalculated for 0 dB and not left at the +6 dB set.
  EXPECT_FLOAT_EQ(filter.TargetCoefficients()[0], 1);
}

TEST(FilterMagnitude, PeakReachesItsGainAtItsOwnFrequency) {
  TPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  EXPECT_NEAR(filter.Magnitude(1000), 1.99526, 1e-5);
  EXPECT_NEAR(filter.Magnitude(1000), filter.GainFactor() * filter.GainFactor(), 2e-6);
  EXPECT_NEAR(filter.MagnitudeLog10(1000), 6.0, 1e-4);
  // PrepareMagnitudeLog10 also answers the level in dB at the frequency it is given. It runs
  // before MagnitudeLog10Fast, whose result is a tenth of that level.
  EXPECT_FLOAT_EQ(filter.PrepareMagnitudeLog10(1000), filter.MagnitudeLog10(1000));
  EXPECT_NEAR(filter.MagnitudeLog10Fast(1000), filter.MagnitudeLog10(1000) / 10, 1e-6);
}

} // namespace
