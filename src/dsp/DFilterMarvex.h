#pragma once

// The equaliser's own variants: before their parent's formula they replace the bandwidth term
// (the peak also the gain factor, the shelves also the angular frequency) with their own.

#include "dsp/DFilterKinds.h"

class TMarvexPeakFilter : public TPeakFilter {
public:
  explicit TMarvexPeakFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};

class TMarvexLSFilter : public TLowShelfFilter {
public:
  explicit TMarvexLSFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};

class TMarvexHSFilter : public THighShelfFilter {
public:
  explicit TMarvexHSFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};
