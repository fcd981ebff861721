/*
 * Pins down clamping, a tanh-like curve, a logarithmic frequency scale and the logarithm
 * constants, mostly from tables of inputs and expected results.
 */
#include "framework/DDSPBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The first bound crossed decides, and the other is not applied after it: with bounds 10 and 0, 5
// gives 10, while 20 passes the lower bound and gives 0. NaN comes out as the lower bound.
TEST(Limit, ClampsWithTheLowerBoundFirst) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const struct {
    float value, lower, upper, expected;
  } cases[] = {
      {0.5f, 0, 1, 0.5f}, {-2, -1, 1, -1},  {2, -1, 1, 1},  {-1, -1, 1, -1},
      {1, -1, 1, 1},      {nan, -1, 1, -1}, {5, 10, 0, 10}, {20, 10, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Limit(c.value, c.lower, c.upper), c.expected) << c.value << " " << c.lower;
}

TEST(TanhApproximation, ReferenceValues) {
  const struct {
    float input, expected;
  } cases[] = {{0, 0}, {1, 0.45454547f}, {2, 0.72727275f}, {4, 0.91891891f}, {10, 0.99125367f}};
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(TanhApproximation(c.input), c.expected);
    EXPECT_FLOAT_EQ(TanhApproximation(-c.input), -c.expected);
  }
}

TEST(TanhApproximation, OddBoundedAndMonotonic) {
  float previous = TanhApproximation(0);
  for (float x = 1e-6f; x < 1e18f; x *= 1.1f) {
    const float r = TanhApproximation(x);
    EXPECT_LE(std::fabs(r), 1.0f) << x;
    // Equal neighbours are allowed, since the curve flattens towards 1 in float.
    EXPECT_GE(r, previous) << x;
    EXPECT_EQ(TanhApproximation(-x), -r) << x;
    previous = r;
  }
}

TEST(FrequencyToScale, LogarithmicFrom20HzTo20kHz) {
  const struct {
    float frequency;
    double expected;
  } cases[] = {
      {20, 0}, {200, 0.3333333304}, {2000, 0.6666666608}, {20000, 0.9999999911}, {10, -0.1003}};
  // The tolerance of 1e-10 is tighter than the 8.9e-9 by which the 20 kHz row falls short of 1.
  // Just the 10 Hz row, given to four decimals, gets 1e-4 more.
  for (const auto& c : cases)
    EXPECT_NEAR(FrequencyToScale(c.frequency), c.expected, 1e-4 * (c.frequency == 10) + 1e-10);
  EXPECT_EQ(FrequencyToScale(20), 0.0);
}

// Exact comparison with double results: a constant rounded to float would fail here.
TEST(LogConstants, HoldTheirValuesInDoublePrecision) {
  EXPECT_EQ(Ln2, std::log(2.0));
  EXPECT_EQ(Ln2Half, std::log(2.0) * 0.5);
  EXPECT_EQ(InvLn2, 1 / std::log(2.0));
  EXPECT_EQ(Ln10, std::log(10.0));
}

} // namespace
