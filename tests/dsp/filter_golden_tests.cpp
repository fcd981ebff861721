/*
 * Compares coefficient targets, derived quantities and magnitudes of configured filters with
 * quoted decimal values at 44100 Hz. Each table row pairs a factory with settings and the results
 * known for them; one loop builds the filter and checks just the fields the row fills in. A second
 * test needs no table: at 0 dB the numerator must equal the denominator for the kinds in
 * kAllKinds. No sample is processed, so the coefficients in use stay at zero and the checks
 * concern the targets.
 */
#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

using namespace filter_testing;

// The tolerance is absolute, in dB, and is half a unit of the last quoted digit: 5.733 goes with
// 5e-4, 5.26 with 0.005 and 6.0 with 0.05.
struct TDecibelsAt {
  float frequency;
  double decibels;
  double tolerance;
};

// Settings at 44100 Hz and what they give; empty fields are not quoted.
struct TGoldenRow {
  const char* name;
  TFilterFactory make;
  float frequency, gain, bandwidth;
  // In the order b0, b1, b2, g1, g2. The feedback pair is added in the recursion, not subtracted,
  // hence a positive g1 beside a negative g2.
  std::optional<std::array<double, 5>> targets = {};
  std::optional<double> gainFactor = {}, alpha = {}, w0 = {};
  // What the filter reports after adjusting its settings, compared exactly as float. The Marvex
  // peak turns a bandwidth of 12 into 10; the Marvex low shelf turns 1 into 2.968 at +6 dB and
  // 2.975 at -6 dB.
  std::optional<float> frequencyAfter = {}, bandwidthAfter = {};
  std::vector<TDecibelsAt> response = {};
};

// For the peaks, gain factor and response check each other, as the level at the centre is 40 *
// log10(factor): 1.39102 gives 5.733 dB and 1.77828 gives 10.0 dB, although the rows ask for 6 and
// 18 dB.
const TGoldenRow kGoldenRows[] = {
    {.name = "peak +6",
     .make = Make<TPeakFilter>,
     .frequency = 1000,
     .gain = 6,
     .bandwidth = 1,
     .targets = std::array{1.03421, -1.91169, 0.897044, 1.91169, -0.931254},
     .response = {{1000, 6.000, 5e-4}}},
    {.name = "low shelf +6",
     .make = Make<TLowShelfFilter>,
     .frequency = 1000,
     .gain = 6,
     .bandwidth = 1,
     .targets = std::array{1.0202, -1.89806, 0.905367, 1.90492, -0.918706},
     .response = {{20, 6.0, 0.05}, {1000, 3.0, 0.05}}},
    {.name = "high shelf +6",
     .make = Make<THighShelfFilter>,
     .frequency = 1000,
     .gain = 6,
     .bandwidth = 1,
     .targets = std::array{1.95576, -3.72557, 1.79677, 1.86048, -0.887443},
     .response = {{1000, 3.0, 0.05}, {20000, 6.0, 0.05}}},
    {.name = "Marvex peak boost",
     .make = Make<TMarvexPeakFilter>,
     .frequency = 1000,
     .gain = 6,
     .bandwidth = 1,
     .targets = std::array{1.0472, -1.87979, 0.851833, 1.87979, -0.899032},
     .gainFactor = 1.39102,
     .alpha = 0.073958,
     .response = {{1000, 5.733, 5e-4}}},
    {.name = "Marvex peak cut",
     .make = Make<TMarvexPeakFilter>,
     .frequency = 1000,
     .gain = -6,
     .bandwidth = 1,
     .targets = std::array{0.968028, -1.85135, 0.90227, 1.85135, -0.870298},
     .gainFactor = 0.712033,
     .alpha = 0.0493781,
     .response = {{1000, -5.900, 5e-4}}},
    {.name = "Marvex peak bandwidth limit",
     .make = Make<TMarvexPeakFilter>,
     .frequency = 1000,
     .gain = 18,
     .bandwidth = 12,
     .gainFactor = 1.77828,
     .bandwidthAfter = 10,
     .response = {{1000, 10.0, 0.05}}},
    {.name = "Marvex low shelf boost",
     .make = Make<TMarvexLSFilter>,
     .frequency = 50,
     .gain = 6,
     .bandwidth = 1,
     .targets = std::array{1.00427, -1.97927, 0.97514, 1.9793, -0.979376},
     .alpha = 0.0123834,
     .w0 = 0.0101514,
     .bandwidthAfter = 2.968f,
     .response = {{20, 5.26, 0.005}, {1000, 0.06, 0.005}}},
    {.name = "Marvex low shelf cut",
     .make = Make<TMarvexLSFilter>,
     .frequency = 50,
     .gain = -6,
     .bandwidth = 1,
     .targets = std::array{0.992047, -1.94559, 0.953796, 1.94547, -0.945968},
     .alpha = 0.023363,
     .w0 = 0.0190918,
     .bandwidthAfter = 2.975f},
    {.name = "Marvex low shelf frequency limit",
     .make = Make<TMarvexLSFilter>,
     .frequency = 1000,
     .gain = 6,
     .bandwidth = 1,
     .frequencyAfter = 800},
    {.name = "Marvex high shelf boost",
     .make = Make<TMarvexHSFilter>,
     .frequency = 8000,
     .gain = 6,
     .bandwidth = 0.9f,
     .targets = std::array{1.80785, -2.73144, 1.04136, 1.33959, -0.457365},
     .alpha = 0.317026,
     .w0 = 0.341942,
     .response = {{1000, 0.77, 0.005}, {20000, 6.0, 0.05}}},
    {.name = "Marvex high shelf cut",
     .make = Make<TMarvexHSFilter>,
     .frequency = 10000,
     .gain = -6,
     .bandwidth = 1,
     .targets = std::array{0.539854, -0.811001, 0.297944, 1.63149, -0.658292},
     .alpha = 0.244089,
     .w0 = 0.213714,
     .response = {{1000, -2.1, 0.05}, {20000, -6.0, 0.05}}},
};

// The quoted values carry six significant digits.
void ExpectQuoted(double actual, double quoted, const char* what) {
  // The tolerance is relative, so small values are held as tightly as large ones: 1.91169 may be
  // off by 9.6e-6, 0.0101514 by 5.1e-8. A quoted zero would demand equality.
  EXPECT_NEAR(actual, quoted, 5e-6 * std::fabs(quoted)) << what;
}

TEST(FilterGoldenRows, MatchTheQuotedValues) {
  for (const TGoldenRow& row : kGoldenRows) {
    SCOPED_TRACE(row.name);
    const auto filter = Configured(row.make, 44100, row.frequency, row.gain, row.bandwidth);
    if (row.targets) {
      const TCoefficients targets = filter->TargetCoefficients();
      for (std::size_t i = 0; i < targets.size(); ++i)
        ExpectQuoted(targets[i], (*row.targets)[i], "coefficient");
    }
    if (row.gainFactor) ExpectQuoted(filter->GainFactor(), *row.gainFactor, "gain factor");
    if (row.alpha) ExpectQuoted(filter->Alpha(), *row.alpha, "alpha");
    if (row.w0) ExpectQuoted(filter->W0(), *row.w0, "W0");
    if (row.frequencyAfter) {
      EXPECT_EQ(filter->Frequency(), *row.frequencyAfter);
    }
    if (row.bandwidthAfter) {
      EXPECT_EQ(filter->Bandwidth(), *row.bandwidthAfter);
    }
    for (const TDecibelsAt& point : row.response)
      EXPECT_NEAR(filter->MagnitudeLog10(point.frequency), point.decibels, point.tolerance)
          << point.frequency << " Hz";
  }
}

TEST(FilterGoldenRows, EveryKindIsFlatAtZeroDecibels) {
  for (const TNamedKind& kind : kAllKinds) {
    for (const float frequency : {50.0f, 1000.0f, 8000.0f}) {
      const auto filter = Configured(kind.make, 44100, frequency, 0, 1);
      const TCoefficients t = filter->TargetCoefficients();
      // With b0 = 1, b1 = -g1 and b2 = -g2 both polynomials are the same and H is 1 at any
      // frequency.
      EXPECT_FLOAT_EQ(t[0], 1) << kind.name << " " << frequency;
      EXPECT_FLOAT_EQ(t[1], -t[3]) << kind.name << " " << frequency;
      EXPECT_FLOAT_EQ(t[2], -t[4]) << kind.name << " " << frequency;
      // Probes at a frequency that is none of the three settings, since flatness must hold away
      // from the filter's own frequency too.
      EXPECT_NEAR(filter->MagnitudeLog10(3000), 0, 1e-5) << kind.name << " " << frequency;
    }
  }
}

} // namespace
