#pragma once

// The coefficient sets of a biquad, H(z) = (b0 + b1 z^-1 + b2 z^-2) / (1 - g1 z^-1 - g2 z^-2):
// normalised by the denominator's leading term, feedback signs inverted.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

// A set as the formulas compute it, in double precision.
struct TBiquad {
  double b0, b1, b2, g1, g2;
};

// A set as the filters store it: b0, b1, b2, g1, g2 in single precision.
using TCoefficients = std::array<float, 5>;

TCoefficients RoundToSingle(const TBiquad& biquad);

// Equal bit for bit (so +0 and -0 differ).
inline bool SameBits(const TCoefficients& a, const TCoefficients& b) {
  std::uint32_t differing = 0;
#pragma GCC unroll 5
  for (std::size_t i = 0; i < a.size(); ++i)
    differing |= std::bit_cast<std::uint32_t>(a[i]) ^ std::bit_cast<std::uint32_t>(b[i]);
  return differing == 0;
}

// True when every coefficient is finite and both poles lie strictly inside the unit circle.
bool IsFiniteAndStable(const TCoefficients& coefficients);
