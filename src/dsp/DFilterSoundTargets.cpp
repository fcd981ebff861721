// Sound targets where a kind's formula gives none: near the Nyquist frequency the formulas
// overflow or put a pole outside the unit circle, in bands with islands of sound sets. The
// filter then takes the set of the highest frequency below whose set is sound, found the same
// way whatever the filter did before.

#include "dsp/DFilter.h"

#include <algorithm>
#include <cmath>

namespace {

// The filter's lowest frequency; nothing below it is tried.
constexpr float kLowestFrequency = 20;
// The search steps down from the requested frequency in steps that start small and grow, so
// that it finds the nearest sound band within a few hundred sets, and one far away too.
constexpr double kFirstStep = 0.125;
constexpr double kStepGrowth = 1.05;
// Then it halves the gap to the last unsound frequency until single precision cannot.
constexpr int kMostHalvings = 40;

} // namespace

TIIRFilter::TSettings TIIRFilter::Settings() const {
  return {frequency_, gain_, bandwidth_, gainFactor_, w0_, sinW0_, alpha_};
}

void TIIRFilter::RestoreSettings(const TSettings& settings) {
  frequency_ = settings.frequency;
  gain_ = settings.gain;
  bandwidth_ = settings.bandwidth;
  gainFactor_ = settings.gainFactor;
  w0_ = settings.w0;
  sinW0_ = settings.sinW0;
  alpha_ = settings.alpha;
}

std::optional<TCoefficients> TIIRFilter::SoundTargetsAt(float frequency) {
  const TSettings settings = Settings();
  frequency_ = frequency;
  CalculateW0();
  CalculateAlpha();
  TCoefficients targets;
  probedTargets_ = &targets;
  CalculateCoefficients();
  probedTargets_ = nullptr;
  RestoreSettings(settings);
  if (!IsFiniteAndStable(targets)) return std::nullopt;
  return targets;
}

std::optional<TCoefficients> TIIRFilter::SoundTargets(const TCoefficients& requested) {
  if (IsFiniteAndStable(requested)) return requested;
  const float lowest = std::min(kLowestFrequency, frequency_);
  float unsound = frequency_;
  std::optional<TCoefficients> sound;
  float soundFrequency = 0;
  for (double step = kFirstStep; !sound; step *= kStepGrowth) {
    // At least to the next lower number, however large the frequency.
    step = std::max(step, static_cast<double>(unsound - std::nextafter(unsound, 0.0f)));
    const float candidate = std::max(static_cast<float>(unsound - step), lowest);
    if (!(candidate < unsound)) return std::nullopt;
    sound = SoundTargetsAt(candidate);
    if (sound)
      soundFrequency = candidate;
    else
      unsound = candidate;
  }
  for (int i = 0; i < kMostHalvings; ++i) {
    const float middle = soundFrequency + (unsound - soundFrequency) / 2;
    if (!(middle > soundFrequency && middle < unsound)) break;
    if (const std::optional<TCoefficients> targets = SoundTargetsAt(middle)) {
      sound = targets;
      soundFrequency = middle;
    } else {
      unsound = middle;
    }
  }
  return sound;
}

bool TIIRFilter::AcceptsSetting(void (TIIRFilter::*setter)(float), float value) {
  const TSettings settings = Settings();
  std::optional<TCoefficients> targets;
  triedTargets_ = &targets;
  (this->*setter)(value);
  triedTargets_ = nullptr;
  RestoreSettings(settings);
  return targets.has_value();
}
