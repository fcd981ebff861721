/*
 * Each variant writes its own terms over the filter's fields, then calls its parent, which reads
 * them from there; the order of the two steps therefore matters.
 */
#include "dsp/DFilterMarvex.h"

#include "dsp/DFilterFormulas.h"

TMarvexPeakFilter::TMarvexPeakFilter(std::int32_t tag) : TPeakFilter(tag) {
  SetFilterName("Marvex Peak");
}

void TMarvexPeakFilter::CalculateCoefficients() {
  // Uses the stored w0_ and sinW0_, which must already belong to frequency_.
  const TMarvexPeakTerms terms = MarvexPeakTerms(frequency_, gain_, bandwidth_, w0_, sinW0_);
  // The limit sticks: a bandwidth of 12 reads as 10 afterwards.
  bandwidth_ = terms.bandwidth;
  gainFactor_ = terms.gainFactor;
  alpha_ = terms.alpha;
  TPeakFilter::CalculateCoefficients();
}

TMarvexLSFilter::TMarvexLSFilter(std::int32_t tag) : TLowShelfFilter(tag) {
  SetFilterName("Marvex LowShelf");
}

void TMarvexLSFilter::CalculateCoefficients() {
  const TMarvexLowShelfTerms terms = MarvexLowShelfTerms(frequency_, gain_, sampleRateReciprocal_);
  // A frequency of 1000 is stored as 800, and the bandwidth is overwritten whatever was set.
  frequency_ = terms.frequency;
  bandwidth_ = terms.bandwidth;
  w0_ = terms.shelf.w0;
  sinW0_ = terms.shelf.sinW0;
  alpha_ = terms.shelf.alpha;
  TLowShelfFilter::CalculateCoefficients();
}

TMarvexHSFilter::TMarvexHSFilter(std::int32_t tag) : THighShelfFilter(tag) {
  SetFilterName("Marvex HighShelf");
}

void TMarvexHSFilter::CalculateCoefficients() {
  const TMarvexShelfTerms terms =
      MarvexHighShelfTerms(frequency_, gain_, bandwidth_, sampleRateReciprocal_);
  // Frequency and bandwidth keep their requested values here.
  w0_ = terms.w0;
  sinW0_ = terms.sinW0;
  alpha_ = terms.alpha;
  THighShelfFilter::CalculateCoefficients();
}
