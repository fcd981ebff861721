#pragma once

// Shared fixtures of the filter tests: an independent evaluation of a coefficient set and the
// filter kinds by name.

#include "dsp/DFilterMarvex.h"

#include <algorithm>
#include <complex>
#include <memory>
#include <numbers>

namespace filter_testing {

inline double OmegaOf(double frequency, double sampleRate) {
  return 2 * std::numbers::pi * frequency / sampleRate;
}

// H(e^jω) = (b0 + b1 z^-1 + b2 z^-2) / (1 - g1 z^-1 - g2 z^-2) with complex arithmetic.
inline std::complex<double> Response(double b0, double b1, double b2, double g1, double g2,
                                     double omega) {
  const std::complex<double> z1 = std::polar(1.0, -omega);
  const std::complex<double> z2 = z1 * z1;
  return (b0 + b1 * z1 + b2 * z2) / (1.0 - g1 * z1 - g2 * z2);
}

inline std::complex<double> Response(const TCoefficients& c, double omega) {
  return Response(c[0], c[1], c[2], c[3], c[4], omega);
}

inline std::complex<double> Response(const TBiquad& c, double omega) {
  return Response(c.b0, c.b1, c.b2, c.g1, c.g2, omega);
}

// The larger radius of the roots of z^2 - g1 z - g2.
inline double PoleRadius(const TCoefficients& c) {
  const double g1 = c[3];
  const double g2 = c[4];
  const std::complex<double> root = std::sqrt(std::complex<double>(g1 * g1 + 4 * g2));
  return std::max(std::abs((g1 + root) / 2.0), std::abs((g1 - root) / 2.0));
}

using TFilterFactory = std::unique_ptr<TIIRFilter> (*)();

template <class TFilter>
std::unique_ptr<TIIRFilter> Make() {
  return std::make_unique<TFilter>();
}

struct TNamedKind {
  const char* name;
  TFilterFactory make;
};

inline constexpr TNamedKind kAllKinds[] = {
    {"TPeakFilter", Make<TPeakFilter>},           {"TLowShelfFilter", Make<TLowShelfFilter>},
    {"THighShelfFilter", Make<THighShelfFilter>}, {"TMarvexPeakFilter", Make<TMarvexPeakFilter>},
    {"TMarvexLSFilter", Make<TMarvexLSFilter>},   {"TMarvexHSFilter", Make<TMarvexHSFilter>},
};

inline std::unique_ptr<TIIRFilter> Configured(TFilterFactory make, float sampleRate,
                                              float frequency, float gain, float bandwidth) {
  auto filter = make();
  filter->SetSampleRate(sampleRate);
  filter->SetFrequencyGainBandwidth(frequency, gain, bandwidth);
  return filter;
}

// Glides the coefficients in use onto the targets with silent input, leaving the state at zero.
inline void SettleCoefficients(TIIRFilter& filter) {
  for (int i = 0; i < 3; ++i) filter.ProcessSampleGliding(0);
}

} // namespace filter_testing
