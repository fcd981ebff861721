#include "framework/DDSPBase.h"

#include "platform/rtl/fpu.h"

#include <cmath>

double FrequencyToScale(float frequency) {
  // The runtime's log may be x87 code, rounded as the caller's control word says.
  return rtl::InExtendedPrecision([](float f) { return std::log(0.05 * f) * 0.144764826019; },
                                  frequency);
}
