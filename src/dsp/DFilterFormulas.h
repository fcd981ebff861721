#pragma once

// The filter kinds' formulas as pure functions in double precision; the filter classes call them
// and round the resulting coefficients to single precision.

#include "dsp/DFilterCoefficients.h"

// The octave-bandwidth term of the plain kinds; 0 when the sine is 0.
double BandwidthAlpha(double w0, double sinW0, float bandwidth);

// Coefficients of the peaking, low-shelf and high-shelf biquads from the linear gain factor
// A = 10^(gain / 40), the bandwidth term alpha and cos W0.
TBiquad PeakCoefficients(double gainFactor, double alpha, double cosW0);
TBiquad LowShelfCoefficients(double gainFactor, double alpha, double cosW0);
TBiquad HighShelfCoefficients(double gainFactor, double alpha, double cosW0);

// What the Marvex peak puts in place of the bandwidth, the gain factor and alpha.
struct TMarvexPeakTerms {
  float bandwidth;
  double gainFactor;
  double alpha;
};
TMarvexPeakTerms MarvexPeakTerms(float frequency, float gain, float bandwidth, double w0,
                                 double sinW0);

// What the Marvex shelves put in place of the angular frequency and alpha.
struct TMarvexShelfTerms {
  double w0;
  double sinW0;
  double alpha;
};
TMarvexShelfTerms MarvexHighShelfTerms(float frequency, float gain, float bandwidth,
                                       double sampleRateReciprocal);

// The low shelf also limits its frequency and fixes its bandwidth.
struct TMarvexLowShelfTerms {
  float frequency;
  float bandwidth;
  TMarvexShelfTerms shelf;
};
TMarvexLowShelfTerms MarvexLowShelfTerms(float frequency, float gain, double sampleRateReciprocal);
