#pragma once

// The coefficient sets of a biquad, H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - g1 z^-1 - g2 z^-2):
// normalised by the denominator's leading term, feedback signs inverted.

#include <array>

// A set as the formulas compute it, in double precision.
struct TBiquad {
  double b0, b1, b2, g1, g2;
};

// A set as the filters store it: b0, b1, b2, g1, g2 in single precision.
using TCoefficients = std::array<float, 5>;

TCoefficients RoundToSingle(const TBiquad& biquad);

// True when every coefficient is finite and both poles lie strictly inside the unit circle.
bool IsFiniteAndStable(const TCoefficients& coefficients);
