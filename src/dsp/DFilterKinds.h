#pragma once

// The peaking, low-shelf and high-shelf biquads of the cookbook forms.

#include "dsp/DFilter.h"

class TPeakFilter : public TIIRFilter {
public:
  explicit TPeakFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};

class TLowShelfFilter : public TIIRFilter {
public:
  explicit TLowShelfFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};

class THighShelfFilter : public TIIRFilter {
public:
  explicit THighShelfFilter(std::int32_t tag = 0);
  void CalculateCoefficients() override;
};
