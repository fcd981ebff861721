#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace rtl {

// Rounding to integers goes to the nearest, halves to the even neighbour (the FPU's rounding
// mode, which the program keeps at that). A value beyond the result's range gives the nearer
// end of the range, infinities included; NaN gives 0.
template <class Int>
Int RoundHalfEvenTo(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) return 0;
  const double rounded = std::nearbyint(value);
  // The lowest value is a power of two, exact as a double; its negation is one past the top.
  constexpr double lowest = static_cast<double>(Limits::min());
  if (rounded < lowest) return Limits::min();
  if (rounded >= -lowest) return Limits::max();
  return static_cast<Int>(rounded);
}

inline std::int32_t RoundHalfEven(double value) {
  return RoundHalfEvenTo<std::int32_t>(value);
}
inline std::int64_t RoundHalfEven64(double value) {
  return RoundHalfEvenTo<std::int64_t>(value);
}

} // namespace rtl
