/*
 * Each constructor sets the kind and name; each CalculateCoefficients passes the stored terms
 * through its kind's formula to SetTargets.
 */
#include "dsp/DFilterKinds.h"

#include "dsp/DFilterFormulas.h"

TPeakFilter::TPeakFilter(std::int32_t tag) : TIIRFilter(tag) {
  SetKind(TFilterKind::fkPeak);
  SetFilterName("Peak Type I");
}

void TPeakFilter::CalculateCoefficients() {
  // Only the cosine is worked out here, so gainFactor_, alpha_ and w0_ must already match the
  // settings.
  SetTargets(PeakCoefficients(gainFactor_, alpha_, std::cos(w0_)));
}

TLowShelfFilter::TLowShelfFilter(std::int32_t tag) : TIIRFilter(tag) {
  SetKind(TFilterKind::fkLowShelf);
  SetFilterName("LowShelf");
}

void TLowShelfFilter::CalculateCoefficients() {
  SetTargets(LowShelfCoefficients(gainFactor_, alpha_, std::cos(w0_)));
}

THighShelfFilter::THighShelfFilter(std::int32_t tag) : TIIRFilter(tag) {
  SetKind(TFilterKind::fkHighShelf);
  SetFilterName("HighShelf");
}

void THighShelfFilter::CalculateCoefficients() {
  SetTargets(HighShelfCoefficients(gainFactor_, alpha_, std::cos(w0_)));
}
