/*
 * Narrows a computed set to stored single precision and tests a stored set for finiteness and
 * stability.
 */
#include "dsp/DFilterCoefficients.h"

#include <cmath>

TCoefficients RoundToSingle(const TBiquad& biquad) {
  return {static_cast<float>(biquad.b0), static_cast<float>(biquad.b1),
          static_cast<float>(biquad.b2), static_cast<float>(biquad.g1),
          static_cast<float>(biquad.g2)};
}

bool IsFiniteAndStable(const TCoefficients& coefficients) {
  for (const float c : coefficients)
    if (!std::isfinite(c)) return false;
  // The stability triangle of z^2 - g1 z - g2.
  const double g1 = coefficients[3];
  const double g2 = coefficients[4];
  // g1 = 1.8 with g2 = -0.9 passes, since 1.8 < 1.9; g1 = 2 fails.
  return std::fabs(g2) < 1 && std::fabs(g1) < 1 - g2;
}
