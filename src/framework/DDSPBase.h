#pragma once

// Sample-buffer types and the small scalar helpers of the DSP code.

#include <vector>

using TSingleArray = std::vector<float>;
using TArrayOfSingleArray = std::vector<TSingleArray>;
using TDoubleArray = std::vector<double>;
using TArrayOfDoubleArray = std::vector<TDoubleArray>;

inline constexpr double Ln2 = 0.693147180559945309417232121458176568;
inline constexpr double Ln2Half = Ln2 * 0.5;
inline constexpr double InvLn2 = 1.0 / Ln2;
inline constexpr double Ln10 = 2.302585092994045684017991454684364208;

// Value clamped to Lower..Upper, Lower tested first; a NaN gives Lower.
inline float Limit(float value, float lower, float upper) {
  if (!(value >= lower)) return lower;
  if (value > upper) return upper;
  return value;
}

inline float FastAbs(float value) {
  return value < 0 ? -value : value;
}

// A rational approximation of tanh(Input / 2).
inline float TanhApproximation(float input) {
  const float a = FastAbs(input);
  const float b = static_cast<float>((static_cast<double>(a) + 3.0) * a + 6.0);
  return static_cast<float>(static_cast<double>(input) * b / (static_cast<double>(a) * b + 12.0));
}

// Position of a frequency on a logarithmic axis: 0 at 20 Hz, almost exactly 1 at 20 kHz.
double FrequencyToScale(float frequency);
