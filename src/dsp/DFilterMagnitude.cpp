/*
 * Evaluates the response of the target coefficients at one frequency, as power |H|^2 = n / d on
 * the unit circle. PrepareMagnitudeLog10 stores the sums that do not depend on frequency in
 * magnitudeTerms_, and MagnitudeLog10Fast reuses them, so it needs a fresh preparation after each
 * change of the targets.
 */
#include "dsp/DFilter.h"

#include <numbers>

namespace {

struct TTargets {
  double t0, t1, t2, t3, t4;
};

TTargets InDouble(const TCoefficients& t) {
  return {t[0], t[1], t[2], t[3], t[4]};
}

double OmegaOf(float frequency, double sampleRateReciprocal) {
  return 2 * std::numbers::pi * frequency * sampleRateReciprocal;
}

} // namespace

double TIIRFilter::Magnitude(float frequency) const {
  const auto [t0, t1, t2, t3, t4] = InDouble(TargetCoefficients());
  const double omega = OmegaOf(frequency, sampleRateReciprocal_);
  const double cw = std::cos(omega);
  const double c2w = std::cos(2 * omega);
  // The squared lengths of numerator and denominator, multiplied out into cosines of omega and 2
  // omega.
  const double n = t0 * t0 + t1 * t1 + t2 * t2 + 2 * (t0 * t1 + t1 * t2) * cw + 2 * t0 * t2 * c2w;
  const double d = 1 + t3 * t3 + t4 * t4 + 2 * (t3 * t4 - t3) * cw - 2 * t4 * c2w;
  return std::sqrt(n / d);
}

float TIIRFilter::MagnitudeLog10(float frequency) const {
  const auto [t0, t1, t2, t3, t4] = InDouble(TargetCoefficients());
  // With k = 2 cos(omega), 2 cos(2 omega) is k * k - 2, so one cosine is enough.
  const double k = 2 * std::cos(OmegaOf(frequency, sampleRateReciprocal_));
  const double n = (t0 - t2) * (t0 - t2) + t1 * t1 + k * (t0 * t1 + t1 * t2 + k * t0 * t2);
  const double d = (1 + t4) * (1 + t4) + t3 * t3 + k * (t3 * (t4 - 1) - k * t4);
  return static_cast<float>(10 * std::log10(n / d));
}

float TIIRFilter::PrepareMagnitudeLog10(float frequency) {
  const auto [t0, t1, t2, t3, t4] = InDouble(TargetCoefficients());
  magnitudeTerms_ = {(t0 - t2) * (t0 - t2) + t1 * t1, (1 + t4) * (1 + t4) + t3 * t3, (t0 + t2) * t1,
                     (t4 - 1) * t3};
  return MagnitudeLog10(frequency);
}

double TIIRFilter::MagnitudeLog10Fast(float frequency) const {
  const TCoefficients t = TargetCoefficients();
  const double t0 = t[0], t2 = t[2], t4 = t[4];
  const double k = 2 * std::cos(OmegaOf(frequency, sampleRateReciprocal_));
  const double n = magnitudeTerms_[0] + k * (magnitudeTerms_[2] + k * t0 * t2);
  const double d = magnitudeTerms_[1] + k * (magnitudeTerms_[3] - k * t4);
  // Lacks the factor 10 of MagnitudeLog10: a power ratio of 100 gives 2 here and 20 dB there.
  return std::log10(n / d);
}
