/*
 * Turns plain numbers into biquad coefficients and into the terms the Marvex variants use, keeping
 * nothing between calls. WarpedAlpha supplies the bandwidth term, which a coefficient function
 * then combines with the gain factor and cos W0. In those functions n is the reciprocal of the
 * denominator's leading term, and the feedback pair is negated to suit the stored form.
 */
#include "dsp/DFilterFormulas.h"

#include "framework/DDSPBase.h"

#include <cmath>

namespace {

// sin W0 × sinh(x × W0 / sin W0): the bandwidth term shared by every kind.
double WarpedAlpha(double x, double w0, double sinW0) {
  // W0 / sin W0 tends to 1 at low frequencies and grows without bound towards pi, where sinh can
  // overflow for a positive x.
  return sinW0 * std::sinh(x * (w0 / sinW0));
}

} // namespace

double BandwidthAlpha(double w0, double sinW0, float bandwidth) {
  // At a frequency of 0 the term vanishes; dividing would give 0/0 for a bandwidth of 0.
  if (sinW0 == 0) return 0;
  // The cosine narrows the bandwidth as the frequency rises: its factor is 1 at W0 = 0 and about
  // 0.22 at W0 = pi.
  return WarpedAlpha(std::cos(0.43 * w0) * Ln2Half * bandwidth, w0, sinW0);
}

TBiquad PeakCoefficients(double gainFactor, double alpha, double cosW0) {
  const double a = gainFactor;
  const double n = 1 / (1 + alpha / a);
  // At a gain factor of 1 the numerator equals the denominator (b0 = 1, b1 = -g1, b2 = -g2), so
  // the signal passes unchanged.
  return {(1 + alpha * a) * n, -2 * cosW0 * n, (1 - alpha * a) * n, 2 * cosW0 * n,
          (alpha / a - 1) * n};
}

TBiquad LowShelfCoefficients(double gainFactor, double alpha, double cosW0) {
  const double a = gainFactor;
  const double q = 2 * std::sqrt(a) * alpha;
  const double n = 1 / ((a + 1) + (a - 1) * cosW0 + q);
  // The q terms cancel at both ends of the spectrum: the gain is a * a at 0 Hz and 1 at Nyquist.
  // For 12 dB, a is about 1.995 and the low end is raised about 3.98 times.
  return {a * ((a + 1) - (a - 1) * cosW0 + q) * n, 2 * a * ((a - 1) - (a + 1) * cosW0) * n,
          a * ((a + 1) - (a - 1) * cosW0 - q) * n, 2 * ((a - 1) + (a + 1) * cosW0) * n,
          -((a + 1) + (a - 1) * cosW0 - q) * n};
}

TBiquad HighShelfCoefficients(double gainFactor, double alpha, double cosW0) {
  const double a = gainFactor;
  const double q = 2 * std::sqrt(a) * alpha;
  const double n = 1 / ((a + 1) - (a - 1) * cosW0 + q);
  // The low shelf mirrored: cos W0 changes sign throughout, and b1 and g1 are negated. A change to
  // one shelf's formula needs its mirror image in the other.
  return {a * ((a + 1) + (a - 1) * cosW0 + q) * n, -2 * a * ((a - 1) + (a + 1) * cosW0) * n,
          a * ((a + 1) + (a - 1) * cosW0 - q) * n, -2 * ((a - 1) - (a + 1) * cosW0) * n,
          -((a + 1) - (a - 1) * cosW0 - q) * n};
}

TMarvexPeakTerms MarvexPeakTerms(float frequency, float gain, float bandwidth, double w0,
                                 double sinW0) {
  struct Branch {
    double k1, k2, p2, p0, p1;
  };
  static constexpr Branch kBoost{0.044444, 0.46093, -5e-9, 3.0, 0.000005};
  static constexpr Branch kCut{0.01666666, 0.555, -2.844792e-9, 1.7, 0.0000032625};
  const Branch& k = gain >= 0 ? kBoost : kCut;
  // Limited from above only; the limited value goes back to the caller along with the other terms.
  const float bw = bandwidth > 10 ? 10.0f : bandwidth;
  const double f = frequency;

  // Wider bands get less of the requested gain. A boost of 12 at a bandwidth of 2 counts as about
  // 10.93, giving a factor of about 1.88.
  const double gainFactor = std::pow(10.0, ((1 - k.k1 * bw) * gain) * 0.025);
  const double t = ((static_cast<double>(bw) * bw * 0.0043 + 1) + 0.037 * bw) * k.k2;
  // Takes the place of the bandwidth in alpha: a boost at 1000 Hz with a bandwidth of 1 gives
  // about 1.44.
  const double m = ((f * f * k.p2) + k.p0 + k.p1 * f) * t;
  const double alpha = WarpedAlpha((std::cos(0.43 * w0) * Ln2Half) * m, w0, sinW0);
  return {bw, gainFactor, alpha};
}

TMarvexShelfTerms MarvexHighShelfTerms(float frequency, float gain, float bandwidth,
                                       double sampleRateReciprocal) {
  const double f = frequency;
  if (gain >= 0) {
    // Boost and cut use different scales: at 10000 Hz and a rate of 48000, W0 is about 0.393 here
    // and about half that for a cut. Only the cut narrows its bandwidth by the cosine.
    const double w0 = 1.884955592 * f * sampleRateReciprocal;
    const double sinW0 = std::sin(w0);
    const double m = ((-2.8628571e-9 * f * f) - 0.00000711714 * f) + 2.8881571;
    return {w0, sinW0, WarpedAlpha((Ln2Half * bandwidth) * m, w0, sinW0)};
  }
  const double w0 = 0.9424777961 * f * sampleRateReciprocal;
  const double sinW0 = std::sin(w0);
  const double m = ((-5e-10 * f * f) + 0.000003 * f) + 2.85;
  return {w0, sinW0, WarpedAlpha(((std::cos(0.43 * w0) * Ln2Half) * bandwidth) * m, w0, sinW0)};
}

TMarvexLowShelfTerms MarvexLowShelfTerms(float frequency, float gain, double sampleRateReciprocal) {
  // Requests above 800 all yield the same shelf for a given gain sign and sample rate.
  const float f = frequency > 800 ? 800.0f : frequency;
  const bool boost = gain >= 0;
  const double w0 = f * sampleRateReciprocal * (boost ? 8.953539 : 16.83893662);
  const double sinW0 = std::sin(w0);
  const double alpha = WarpedAlpha(boost ? 1.028630416 : 1.031056431, w0, sinW0);
  return {f, boost ? 2.968f : 2.975f, {w0, sinW0, alpha}};
}
