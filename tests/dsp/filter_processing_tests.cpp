/*
 * Drives filters sample by sample and checks the recursion, the glide of the coefficients in use
 * towards the targets, and the handling of the two-element state. Setters change only the targets;
 * ProcessSampleGliding moves the coefficients in use, while ProcessSample leaves them as they are.
 * Tests of the plain recursion therefore settle the coefficients first, with silent input so that
 * the state stays zero.
 */
#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using namespace filter_testing;

TEST(FilterGlide, CoefficientsReachTheTargetsWithinTwoSamples) {
  TMarvexPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  const TCoefficients targets = filter.TargetCoefficients();

  // The output is computed before the coefficients move. They start at zero, so an input of 1
  // leaves neither output nor state behind.
  EXPECT_EQ(filter.ProcessSampleGliding(1), 0);
  EXPECT_EQ(filter.State(), (std::array<double, 2>{0, 0}));
  TCoefficients first;
  // The first step lands at 0.9999 of the target, rounded to single precision: a b0 of 1.0472 is
  // reached as about 1.0471. The second step lands on the target itself.
  for (std::size_t i = 0; i < first.size(); ++i) first[i] = static_cast<float>(0.9999 * targets[i]);
  EXPECT_EQ(filter.Coefficients(), first);

  EXPECT_EQ(filter.ProcessSampleGliding(0.5), first[0] * 0.5);
  EXPECT_EQ(filter.Coefficients(), targets);
}

TEST(FilterGlide, ANewTargetIsTakenOverAtTheNextSample) {
  TMarvexPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  SettleCoefficients(filter);
  const TCoefficients old = filter.Coefficients();
  filter.SetGain(-6);
  EXPECT_EQ(filter.Coefficients(), old);
  filter.ProcessSampleGliding(0);
  filter.ProcessSampleGliding(0);
  EXPECT_EQ(filter.Coefficients(), filter.TargetCoefficients());
  EXPECT_NE(filter.Coefficients(), old);
}

TEST(FilterProcessSample, KeepsTheCoefficientsItHas) {
  TPeakFilter filter;
  filter.SetFrequencyGainBandwidth(1000, 6, 1);
  // No gliding sample has run, so the coefficients in use are still zero and the filter is silent
  // despite its settings.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(filter.ProcessSample(1), 0);
  EXPECT_EQ(filter.Coefficients(), TCoefficients{});
}

TEST(FilterProcessing, ImpulseResponseStartsWithTheTargets) {
  for (const TNamedKind& kind : kAllKinds) {
    const auto filter = Configured(kind.make, 44100, 600, 6, 1);
    SettleCoefficients(*filter);
    const auto [b0, b1, b2, g1, g2] = filter->TargetCoefficients();
    // Follows y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] + g1 y[n-1] + g2 y[n-2] for a single 1. The
    // sums are in double precision; single precision would miss the 1e-12 tolerance.
    const double h0 = b0;
    const double h1 = b1 + double(g1) * h0;
    const double h2 = b2 + double(g1) * h1 + double(g2) * h0;
    EXPECT_NEAR(filter->ProcessSampleGliding(1), h0, 1e-12) << kind.name;
    EXPECT_NEAR(filter->ProcessSampleGliding(0), h1, 1e-12) << kind.name;
    EXPECT_NEAR(filter->ProcessSampleGliding(0), h2, 1e-12) << kind.name;
  }
}

TEST(FilterProcessing, SteadySineHasTheResponsesAmplitudeAndPhase) {
  const struct {
    TFilterFactory make;
    float frequency, gain, bandwidth, tone;
  } cases[] = {
      {Make<TPeakFilter>, 1000, 6, 1, 1000},       {Make<TLowShelfFilter>, 300, -12, 1, 150},
      {Make<THighShelfFilter>, 5000, 9, 1, 12000}, {Make<TMarvexPeakFilter>, 2000, -18, 1, 2500},
      {Make<TMarvexLSFilter>, 80, 18, 1, 60},      {Make<TMarvexHSFilter>, 8000, 6, 0.9f, 3000},
  };
  const double sampleRate = 44100;
  for (const auto& c : cases) {
    const auto filter = Configured(c.make, sampleRate, c.frequency, c.gain, c.bandwidth);
    SCOPED_TRACE(filter->FilterName());
    const double omega = OmegaOf(c.tone, sampleRate);
    const std::complex<double> h = Response(filter->TargetCoefficients(), omega);
    // Starting the sine from a zero state adds a transient that fades with powers of the pole
    // radius. The 32768 samples, about 0.74 s, let it sink below the 1e-9 tolerance; the glide of
    // the first two samples fades with it.
    const int settled = 1 << 15;
    for (int n = 0; n < settled; ++n) filter->ProcessSampleGliding(std::sin(omega * n));
    for (int n = settled; n < settled + 64; ++n)
      EXPECT_NEAR(filter->ProcessSampleGliding(std::sin(omega * n)),
                  std::abs(h) * std::sin(omega * n + std::arg(h)), 1e-9)
          << n;
  }
}

TEST(FilterProcessing, ANonFiniteStateIsReset) {
  for (const double bad :
       {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity()}) {
    TMarvexPeakFilter filter;
    filter.SetFrequencyGainBandwidth(1000, 6, 1);
    SettleCoefficients(filter);
    // Makes the state nonzero, so that the zeros checked below come from the reset.
    filter.ProcessSampleGliding(0.5);
    EXPECT_FALSE(std::isfinite(filter.ProcessSampleGliding(bad))) << bad;
    EXPECT_EQ(filter.State(), (std::array<double, 2>{0, 0})) << bad;
    // From a zero state an input of 1 gives exactly b0, which shows that the bad sample left no
    // trace.
    EXPECT_EQ(filter.ProcessSampleGliding(1), filter.TargetCoefficients()[0]) << bad;
    EXPECT_EQ(filter.Coefficients(), filter.TargetCoefficients()) << bad;
  }
}

TEST(FilterStates, RestoreRepeatsWhatFollowedTheSave) {
  TMarvexLSFilter filter;
  filter.SetFrequencyGainBandwidth(60, 12, 1);
  SettleCoefficients(filter);
  // The input cycles through -1, 0, 1. ProcessSample keeps the coefficients fixed, so the state
  // alone decides whether the two later runs match exactly.
  for (int i = 0; i < 10; ++i) filter.ProcessSample(i % 3 - 1.0);
  filter.SaveStates();
  EXPECT_EQ(filter.SavedState(), filter.State());
  std::vector<double> first;
  for (int i = 0; i < 10; ++i) first.push_back(filter.ProcessSample(0.25 * i));
  filter.RestoreStates();
  for (int i = 0; i < 10; ++i) EXPECT_EQ(filter.ProcessSample(0.25 * i), first[i]) << i;
}

} // namespace
