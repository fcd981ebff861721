/*
 * Checks the filters' frequency response in two ways. The first test compares the magnitude
 * functions with a complex evaluation of the rounded targets over a grid of frequencies. The
 * second feeds a filter's gain factor, alpha and W0 to the free formulas, expects the class to
 * hold the same result rounded, and compares the unrounded result with closed-form values at DC,
 * Nyquist and W0.
 */
#include "filter_fixtures.h"

#include "dsp/DFilterFormulas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using namespace filter_testing;

const float kSampleRates[] = {22050, 44100, 48000, 96000};
const float kGains[] = {-18, -6, 0, 6, 18};

// Logarithmically spaced from 10 Hz up to 0.49 of the sample rate.
std::vector<float> EvaluationFrequencies(float sampleRate) {
  std::vector<float> frequencies;
  const int count = 24;
  // The exponent runs from 0 to 1, so at 44100 Hz the points go from 10 Hz to 10 * 2160.9 = 21609
  // Hz, short of Nyquist at 22050 Hz.
  for (int i = 0; i < count; ++i)
    frequencies.push_back(
        static_cast<float>(10 * std::pow(0.049 * sampleRate, i / double(count - 1))));
  return frequencies;
}

// The relative rounding error to expect of the expanded magnitude formulas: they cancel where
// the numerator's or the denominator's response is small against its coefficients.
double RoundingScale(const TCoefficients& t, double omega) {
  // Zero feedback leaves the numerator alone, and dividing by |H| then yields the denominator, so
  // |H| must not be zero here. The ratios are squared because the formulas work on squared
  // magnitudes: a coefficient sum of 4 against a response of 0.01 gives 160000 * 1.1e-16, about
  // 1.8e-11.
  const double b = std::abs(Response(t[0], t[1], t[2], 0, 0, omega));
  const double a = b / std::abs(Response(t, omega));
  const double sb = std::fabs(t[0]) + std::fabs(t[1]) + std::fabs(t[2]);
  const double sa = 1 + std::fabs(t[3]) + std::fabs(t[4]);
  return 1.1e-16 * (sb * sb / (b * b) + sa * sa / (a * a));
}

// Compares the three magnitude functions with |H| from the targets over the evaluation
// frequencies; answers the largest deviation from 0 dB.
double ExpectMagnitudesAgree(TIIRFilter& filter) {
  const float sampleRate = filter.SampleRate();
  const TCoefficients targets = filter.TargetCoefficients();
  filter.PrepareMagnitudeLog10(1000);
  double largest = 0;
  for (const float at : EvaluationFrequencies(sampleRate)) {
    const double omega = OmegaOf(at, sampleRate);
    const double h = std::abs(Response(targets, omega));
    const double decibels = 20 * std::log10(h);
    const double scale = RoundingScale(targets, omega);
    EXPECT_NEAR(filter.Magnitude(at), h, 8 * scale * h) << at << " Hz";
    // A relative error e of the squared magnitude shifts the level by about 4.34 * e dB, which the
    // factor 8 covers. The 6e-8 term leaves room for single-precision rounding of the level
    // itself.
    EXPECT_NEAR(filter.MagnitudeLog10(at), decibels, 8 * (scale + std::fabs(decibels) * 6e-8))
        << at << " Hz";
    // The fast function answers in bels, a tenth of the dB value: 0.6 for 6 dB.
    EXPECT_NEAR(filter.MagnitudeLog10Fast(at), decibels / 10, 8 * scale) << at << " Hz";
    largest = std::max(largest, std::fabs(decibels));
  }
  return largest;
}

TEST(FilterResponse, MagnitudeFunctionsAgreeWithTheTransferFunction) {
  for (const TNamedKind& kind : kAllKinds) {
    for (const float sampleRate : kSampleRates) {
      for (const float gain : kGains) {
        for (const float bandwidth : {0.5f, 1.0f, 2.5f}) {
          for (const float frequency : {100.0f, 1000.0f, 4000.0f, 10000.0f}) {
            SCOPED_TRACE(testing::Message()
                         << kind.name << " fs " << sampleRate << " f " << frequency << " gain "
                         << gain << " bw " << bandwidth);
            const auto filter = Configured(kind.make, sampleRate, frequency, gain, bandwidth);
            // Works in both directions: a gain of 0 must stay within 0.1 dB of flat, and the other
            // gains must leave that band somewhere on the grid.
            const double largest = ExpectMagnitudesAgree(*filter);
            // A filter left flat would test nothing.
            EXPECT_EQ(largest > 0.1, gain != 0);
          }
        }
      }
    }
  }
}

enum class TShape { Peak, LowShelf, HighShelf };

// |H| at DC, at Nyquist and at the filter's own W0 for a linear gain factor A.
struct TIdentity {
  double dc, nyquist, atW0;
};

// The factor is the square root of the full linear gain. With A = 1.41254 a shelf reaches A * A =
// 1.99526, or 6 dB, at its far end and A, or 3 dB, at W0; a peak has the full gain at W0.
TIdentity ExpectedIdentity(TShape shape, double a) {
  switch (shape) {
  case TShape::Peak:
    return {1, 1, a * a};
  case TShape::LowShelf:
    return {a * a, 1, a};
  case TShape::HighShelf:
    return {1, a * a, a};
  }
  // Reached only by a value outside the enumerators.
  return {};
}

// Takes its inputs back from the filter, after any limits, so the comparison with the targets can
// be exact.
TBiquad FormulaOf(TShape shape, const TIIRFilter& filter) {
  const double cosW0 = std::cos(filter.W0());
  switch (shape) {
  case TShape::Peak:
    return PeakCoefficients(filter.GainFactor(), filter.Alpha(), cosW0);
  case TShape::LowShelf:
    return LowShelfCoefficients(filter.GainFactor(), filter.Alpha(), cosW0);
  case TShape::HighShelf:
    return HighShelfCoefficients(filter.GainFactor(), filter.Alpha(), cosW0);
  }
  return {};
}

TEST(FilterResponse, FormulasMeetTheirAnalyticIdentities) {
  const struct {
    TFilterFactory make;
    TShape shape;
  } kinds[] = {
      {Make<TPeakFilter>, TShape::Peak},           {Make<TMarvexPeakFilter>, TShape::Peak},
      {Make<TLowShelfFilter>, TShape::LowShelf},   {Make<TMarvexLSFilter>, TShape::LowShelf},
      {Make<THighShelfFilter>, TShape::HighShelf}, {Make<TMarvexHSFilter>, TShape::HighShelf},
  };
  for (const auto& kind : kinds) {
    for (const float sampleRate : kSampleRates) {
      for (const float gain : kGains) {
        for (const float frequency : {40.0f, 400.0f, 4000.0f, 10000.0f}) {
          const auto filter = Configured(kind.make, sampleRate, frequency, gain, 1);
          SCOPED_TRACE(testing::Message() << filter->FilterName() << " fs " << sampleRate << " f "
                                          << frequency << " gain " << gain);
          const TBiquad biquad = FormulaOf(kind.shape, *filter);
          // The class rounds its formula's result to single precision.
          EXPECT_EQ(filter->TargetCoefficients(), RoundToSingle(biquad));
          const TIdentity expected = ExpectedIdentity(kind.shape, filter->GainFactor());
          // Uses the unrounded set. For TPeakFilter at 40 Hz and 96000 Hz the denominator at DC is
          // only about 7e-6, where single-precision rounding of some 6e-8 would cost about one
          // percent.
          EXPECT_NEAR(std::abs(Response(biquad, 0)), expected.dc, 1e-7 * expected.dc);
          EXPECT_NEAR(std::abs(Response(biquad, std::numbers::pi)), expected.nyquist,
                      1e-7 * expected.nyquist);
          EXPECT_NEAR(std::abs(Response(biquad, filter->W0())), expected.atW0,
                      1e-7 * expected.atW0);
        }
      }
    }
  }
}

} // namespace
