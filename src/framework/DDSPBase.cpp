#include "framework/DDSPBase.h"

#include <cmath>

double FrequencyToScale(float frequency) {
  return std::log(0.05 * frequency) * 0.144764826019;
}
