/*
 * Turns frequency, gain, bandwidth and sample rate into target coefficients and passes them to the
 * audio thread. A setter updates the derived values its setting affects, then calls the kind's
 * CalculateCoefficients, whose set reaches SetTargets to be checked and published. Order matters:
 * the angle comes before alpha, and both before the coefficients.
 */
#include "dsp/DFilter.h"

#include "dsp/DFilterFormulas.h"

#include <numbers>

namespace {

constexpr float kLowestFrequency = 20;
// At 44100 Hz this is reached near 21758 Hz, just short of half the sample rate.
constexpr double kHighestW0 = 3.1;
// ln 10 / 40: e^(gain × this) is 10^(gain / 40).
constexpr double kDecibelToGainFactor = 0.057564627325;

} // namespace

// The coefficients are not computed here, as the pure virtual formula cannot be called during base
// construction; CreateCopy does it afterwards.
TIIRFilter::TIIRFilter(std::int32_t tag) : tag_(tag) {
  gainFactor_ = std::pow(10.0, 0.025 * gain_);
  CalculateW0();
  CalculateAlpha();
}

void TIIRFilter::SetFrequency(float value) {
  if (value != frequency_) {
    frequency_ = value < kLowestFrequency ? kLowestFrequency : value;
    CalculateW0();
    CalculateAlpha();
  }
  CalculateCoefficients();
}

void TIIRFilter::SetGain(float value) {
  gain_ = value;
  gainFactor_ = std::exp(value * kDecibelToGainFactor);
  CalculateCoefficients();
}

void TIIRFilter::SetBandwidth(float value) {
  if (value != bandwidth_) {
    bandwidth_ = value;
    CalculateAlpha();
  }
  CalculateCoefficients();
}

void TIIRFilter::SetSampleRate(float value) {
  if (value == 0 || value == sampleRate_) return;
  sampleRate_ = value;
  sampleRateReciprocal_ = 1.0 / value;
  CalculateW0();
  CalculateAlpha();
  CalculateCoefficients();
}

void TIIRFilter::SetFrequencyGainBandwidth(float frequency, float gain, float bandwidth) {
  frequency_ = frequency;
  gain_ = gain;
  bandwidth_ = bandwidth;
  gainFactor_ = std::exp(gain * kDecibelToGainFactor);
  CalculateW0();
  CalculateAlpha();
  CalculateCoefficients();
  ResetStates();
}

// Frequency and bandwidth survive; only the gain returns to 0 dB.
void TIIRFilter::Reset() {
  ResetStates();
  gain_ = 0;
  gainFactor_ = 1;
  CalculateCoefficients();
}

TCoefficients TIIRFilter::TargetCoefficients() const {
  return targets_.Load();
}

void TIIRFilter::SetTargets(const TBiquad& biquad) {
  const TCoefficients requested = RoundToSingle(biquad);
  // Must precede the search for a sound set: that search probes through this same method and would
  // otherwise start itself again.
  if (probedTargets_) {
    *probedTargets_ = requested;
    return;
  }
  // The glide blends the coefficients in use with the targets; blends of stable sets stay
  // stable, since the region of stable (g1, g2) is convex.
  const std::optional<TCoefficients> sound = SoundTargets(requested);
  if (triedTargets_) {
    *triedTargets_ = sound;
    return;
  }
  if (!sound) return;
  targets_.Publish(*sound);
}

TIIRFilter::TBlockRun TIIRFilter::BeginBlock() const {
  TBlockRun run;
  run.coefficients = coefficients_.values;
  run.state = state_;
  run.targetsTaken = targets_.TryRead(run.targets, run.sequence);
  if (!run.targetsTaken) run.targets = run.coefficients;
  run.settled = SameBits(run.coefficients, run.targets);
  return run;
}

void TIIRFilter::EndBlock(const TBlockRun& run) {
  coefficients_.values = run.coefficients;
  state_ = run.state;
  // When no targets were taken, BeginBlock used the coefficients as their own targets; they
  // compare equal, but that proves nothing about a published version.
  if (run.targetsTaken && SameBits(run.coefficients, run.targets))
    coefficients_.SettleOn(run.sequence);
  else
    coefficients_.settled = false;
}

void TIIRFilter::CalculateW0() {
  const double angle = std::numbers::pi * frequency_ * sampleRateReciprocal_ * 2;
  w0_ = angle;
  sinW0_ = std::sin(angle);
  // The sine keeps the angle before the limit.
  if (w0_ > kHighestW0) w0_ = kHighestW0;
}

void TIIRFilter::CalculateAlpha() {
  alpha_ = BandwidthAlpha(w0_, sinW0_, bandwidth_);
}
