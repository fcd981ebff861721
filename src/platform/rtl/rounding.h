#pragma once

#include <cmath>
#include <cstdint>

namespace rtl {

// Rounding to integers goes to the nearest, halves to the even neighbour.
inline std::int32_t RoundHalfEven(double value) {
  return static_cast<std::int32_t>(std::lrint(value));
}
inline std::int64_t RoundHalfEven64(double value) {
  return std::llrint(value);
}

} // namespace rtl
