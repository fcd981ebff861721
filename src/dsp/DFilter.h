#pragma once

// The biquad filter base: settings with their recalculation chain, per-sample processing with
// the coefficient glide, copies between filters, state saving and the magnitude response.

#include "dsp/DFilterCoefficients.h"
#include "dsp/DFilterTargets.h"

#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

enum class TFilterKind : std::uint8_t { fkNone, fkPeak, fkLowShelf, fkHighShelf };

// Threads: the setters (one thread at a time) write the settings, the derived values and the
// target coefficients; the processing routines, on the audio thread, read the targets and own
// the coefficients in use and the state. The targets are published as whole sets, so a new set
// is taken over at the next sample (or block) without a lock.
// Copies, Assign, Reset and SetFrequencyGainBandwidth also write the coefficients in use or the
// state: call them while the filter is not processing.
class TIIRFilter {
public:
  virtual ~TIIRFilter() = default;
  TIIRFilter(const TIIRFilter&) = delete;
  TIIRFilter& operator=(const TIIRFilter&) = delete;

  void SetFrequency(float value);
  void SetGain(float value);
  void SetBandwidth(float value);
  void SetSampleRate(float value);
  void SetFrequencyGainBandwidth(float frequency, float gain, float bandwidth);
  void Reset();
  void SetKind(TFilterKind kind) { kind_ = kind; }
  // Whether the setter with the value would give sound targets (at that or a lower frequency);
  // the filter is left as it was.
  bool AcceptsSetting(void (TIIRFilter::*setter)(float), float value);

  // Recomputes the target coefficients from the settings; each kind has its own formula.
  virtual void CalculateCoefficients() = 0;

  // One biquad step, then one glide step of the coefficients towards the targets.
  double ProcessSampleGliding(double input);
  // One biquad step with coefficients that do not move.
  double ProcessSample(double input) { return Step(input); }
  void ResetStates() { state_ = {0, 0}; }

  // A block processed outside the filter (the effect's channels two at a time): the coefficients
  // in use and the state, and the targets taken once for the whole block.
  struct TBlockRun {
    TCoefficients coefficients;
    TCoefficients targets;
    std::array<double, 2> state;
    std::uint32_t sequence;
    // No set could be read (one was being written): the coefficients stay for this block.
    bool targetsTaken;
    // The coefficients are the targets: the block needs no glide.
    bool settled;
  };
  TBlockRun BeginBlock() const;
  // Takes the coefficients and the state back.
  void EndBlock(const TBlockRun& run);
  void SaveStates() { savedState_ = state_; }
  void RestoreStates() { state_ = savedState_; }

  // Without a source each of these recalculates from the filter's own settings.
  void CopyFrom(const TIIRFilter* source);
  void CopyFrequencyFrom(const TIIRFilter* source);
  void CopyGainFrom(const TIIRFilter* source);
  void CopyBandwidthFrom(const TIIRFilter* source);
  // Also copies the kind and the name (not the formulas); always zeroes the state.
  void Assign(const TIIRFilter* source);

  // Response of the target coefficients at a frequency in hertz.
  double Magnitude(float frequency) const;
  // Power ratio in decibels.
  float MagnitudeLog10(float frequency) const;
  // Keeps the frequency-independent terms for MagnitudeLog10Fast; answers MagnitudeLog10.
  float PrepareMagnitudeLog10(float frequency);
  // Base-10 logarithm of the power ratio, valid while the targets are those prepared.
  double MagnitudeLog10Fast(float frequency) const;

  float Frequency() const { return frequency_; }
  float Gain() const { return gain_; }
  float Bandwidth() const { return bandwidth_; }
  float SampleRate() const { return sampleRate_; }
  double SampleRateReciprocal() const { return sampleRateReciprocal_; }
  TFilterKind Kind() const { return kind_; }
  const std::string& FilterName() const { return filterName_; }
  std::int32_t Tag() const { return tag_; }
  double SinW0() const { return sinW0_; }
  double Alpha() const { return alpha_; }
  double W0() const { return w0_; }
  double GainFactor() const { return gainFactor_; }
  const TCoefficients& Coefficients() const { return coefficients_.values; }
  TCoefficients TargetCoefficients() const;
  const std::array<double, 2>& State() const { return state_; }
  const std::array<double, 2>& SavedState() const { return savedState_; }

protected:
  explicit TIIRFilter(std::int32_t tag);

  void SetFilterName(std::string name) { filterName_ = std::move(name); }
  // Rounds to single precision. A set that is not finite or not stable (the formulas overflow
  // near the Nyquist frequency) gives way to the kind's set at the highest frequency below
  // whose set is sound, so that the targets follow the settings whatever came before; only when
  // no frequency gives one do the previous targets stay in force.
  void SetTargets(const TBiquad& biquad);

  float frequency_ = 1000;
  float gain_ = 0;
  float bandwidth_ = 1;
  double sampleRateReciprocal_ = 1.0 / 44100;
  double sinW0_ = 0;
  double alpha_ = 0;
  double w0_ = 0;
  double gainFactor_ = 1;

private:
  void CalculateW0();
  void CalculateAlpha();
  double Step(double input);

  // What the setters and the kinds' formulas write.
  struct TSettings {
    float frequency, gain, bandwidth;
    double gainFactor, w0, sinW0, alpha;
  };
  TSettings Settings() const;
  void RestoreSettings(const TSettings& settings);
  // The requested set when it is sound, else the set of the highest sound frequency below.
  std::optional<TCoefficients> SoundTargets(const TCoefficients& requested);
  // The kind's set at another frequency when it is sound; the settings stay as they are.
  std::optional<TCoefficients> SoundTargetsAt(float frequency);
  // While set, SetTargets hands its set here instead of publishing it: the kind's own set
  // (probing a frequency), or the sound set it would publish (trying a setting).
  TCoefficients* probedTargets_ = nullptr;
  std::optional<TCoefficients>* triedTargets_ = nullptr;

  std::array<double, 4> magnitudeTerms_{};
  float sampleRate_ = 44100;
  TFilterKind kind_ = TFilterKind::fkNone;
  std::string filterName_ = "none";
  std::int32_t tag_ = 0;
  // The coefficients in use, and whether they equal the targets of a version bit for bit; only
  // processing knows that. Coefficients copied from another filter are not known to be settled.
  struct TCoefficientsInUse {
    TCoefficients values{};
    bool settled = false;
    std::uint32_t settledVersion = 0;

    TCoefficientsInUse& operator=(const TCoefficientsInUse& other) {
      values = other.values;
      settled = false;
      return *this;
    }
    bool IsSettledOn(std::uint32_t version) const { return settled && settledVersion == version; }
    void SettleOn(std::uint32_t version) {
      settled = true;
      settledVersion = version;
    }
  };

  // One glide step, or none when the coefficients have reached the targets.
  void Glide();

  TCoefficientsInUse coefficients_;
  TPublishedCoefficients targets_;
  std::array<double, 2> state_{};
  std::array<double, 2> savedState_{};
};

// A new filter of the given kind with the tag, the settings, state and coefficients of the source
// (or its own defaults without one) and targets computed by its own formula.
template <class TFilter>
std::unique_ptr<TFilter> CreateCopy(std::int32_t tag, const TIIRFilter* source) {
  auto filter = std::make_unique<TFilter>(tag);
  filter->CopyFrom(source);
  filter->CalculateCoefficients();
  return filter;
}

inline double TIIRFilter::Step(double input) {
  const TCoefficients& c = coefficients_.values;
  const double y = c[0] * input + state_[0];
  state_[0] = c[1] * input + c[3] * y + state_[1];
  state_[1] = c[2] * input + c[4] * y;
  // A non-finite value would otherwise stay in the state for good.
  if (!std::isfinite(state_[0]) || !std::isfinite(state_[1])) ResetStates();
  return y;
}

inline double TIIRFilter::ProcessSampleGliding(double input) {
  const double y = Step(input);
  if (!coefficients_.IsSettledOn(targets_.Sequence())) Glide();
  return y;
}

inline void TIIRFilter::Glide() {
  TCoefficients targets;
  std::uint32_t sequence;
  // A set being written is taken over at the next sample.
  if (!targets_.TryRead(targets, sequence)) return;
  // A glide step onto a coefficient equal to its target, bit for bit, gives that same value
  // back: from here on the filter skips the glide until the targets change.
  if (SameBits(targets, coefficients_.values)) {
    coefficients_.SettleOn(sequence);
    return;
  }
  // The weight on the target is 0.9999: a new target is taken over within one sample.
  for (std::size_t i = 0; i < targets.size(); ++i)
    coefficients_.values[i] =
        static_cast<float>(0.9999 * targets[i] + 0.0001 * coefficients_.values[i]);
}
