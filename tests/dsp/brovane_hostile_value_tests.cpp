// Values that no knob gives, sent by a host: huge normalised values and texts, and settings at
// low sample rates where the filters' own formulas give no sound coefficients. The effect stays
// finite and its sound follows the parameters, whatever came before.

#include "brovane_fixtures.h"

#include "platform/rtl/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

using brovane_testing::SoundOf;
using brovane_testing::TBrovaneEffect;
using brovane_testing::TChannels;
using brovane_testing::TSound;
using M = TBrovaneDataModule;

::testing::AssertionResult AllFinite(const TChannels& channels) {
  // Stops at the first NaN or infinity and puts that sample into the failure message.
  for (const auto& channel : channels)
    for (const float sample : channel)
      if (!std::isfinite(sample)) return ::testing::AssertionFailure() << "sample " << sample;
  return ::testing::AssertionSuccess();
}

// Fills two identical channels at half of full scale. The phase is computed in double and only the
// result is narrowed, so long blocks do not drift.
TChannels Sine(float frequency, float sampleRate, std::size_t frames) {
  TChannels channels(2, std::vector<float>(frames));
  for (auto& channel : channels)
    for (std::size_t j = 0; j < frames; ++j)
      channel[j] = static_cast<float>(
          0.5 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(j) / sampleRate));
  return channels;
}

// Leaves out the samples before from, which lets a caller skip the time the filters need to
// settle. from has to be below the size, or the division has no samples to divide by.
double Rms(const std::vector<float>& samples, std::size_t from) {
  double sum = 0;
  for (std::size_t j = from; j < samples.size(); ++j) sum += samples[j] * samples[j];
  return std::sqrt(sum / static_cast<double>(samples.size() - from));
}

class BrovaneHostileValues : public ::testing::Test {
protected:
  // Runs before the test body, and so before any effect there is built.
  BrovaneHostileValues() { brovane_testing::ResetControllerMap(); }
};

struct THostileValue {
  const char* name;
  std::function<void(TBrovaneEffect&, std::int32_t)> send;
};

intptr_t SendText(TBrovaneEffect& effect, std::int32_t index, const char* text) {
  // The dispatcher takes a writable void*, so the text is copied out of the literal. The answer is
  // the dispatcher's own; 0 means the text was refused.
  std::string buffer = text;
  return effect.Dispatch(effString2Parameter, index, 0, buffer.data());
}

// The large values are still finite floats, whose maximum is about 3.4028e38, so it is scaling
// them to a parameter's range that can overflow. 1e-391 lies at the other end: it is smaller than
// the smallest double above zero, about 4.9e-324.
const THostileValue kHostileValues[] = {
    {"1e38", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, 1e38f); }},
    {"-1e38", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, -1e38f); }},
    {"3.4e38", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, 3.4e38f); }},
    {"1e20", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, 1e20f); }},
    {"-1e6", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, -1e6f); }},
    {"50", [](TBrovaneEffect& e, std::int32_t i) { e.SetNormalized(i, 50); }},
    {"text 3e38", [](TBrovaneEffect& e, std::int32_t i) { SendText(e, i, "3e38"); }},
    {"text -3e38", [](TBrovaneEffect& e, std::int32_t i) { SendText(e, i, "-3e38"); }},
    {"text 1e-391", [](TBrovaneEffect& e, std::int32_t i) { SendText(e, i, "1e-391"); }},
};

TEST_F(BrovaneHostileValues, EveryParameterStaysFiniteAndTakesNormalValuesAgain) {
  for (std::int32_t index = 0; index < 17; ++index) {
    for (const THostileValue& hostile : kHostileValues) {
      SCOPED_TRACE(testing::Message() << "parameter " << index << " value " << hostile.name);
      TBrovaneEffect effect;
      effect.Open();
      // The reference never receives the hostile value. Once both effects are set to 0.25, any
      // difference between them is something that value left behind.
      TBrovaneEffect reference;
      reference.Open();
      TChannels block = Sine(1000, 44100, 256);
      // Gives the filters a signal history first, so the hostile value meets filters that are
      // already running.
      effect.ProcessInPlace(block);
      hostile.send(effect, index);
      // Only finiteness is asked for here; whether the value was clamped or refused is left open.
      const float stored = effect.Module().GetParameter(index);
      EXPECT_TRUE(std::isfinite(stored)) << stored;
      block = Sine(1000, 44100, 256);
      effect.ProcessInPlace(block);
      EXPECT_TRUE(AllFinite(block));

      for (TBrovaneEffect* e : {&effect, &reference}) e->SetNormalized(index, 0.25f);
      EXPECT_EQ(effect.Module().GetParameter(index), reference.Module().GetParameter(index));
      EXPECT_EQ(effect.ParameterDisplay(index), reference.ParameterDisplay(index));
      EXPECT_EQ(SoundOf(effect.Module()), SoundOf(reference.Module()));
      block = Sine(1000, 44100, 256);
      effect.ProcessInPlace(block);
      EXPECT_TRUE(AllFinite(block));
    }
  }
}

TEST_F(BrovaneHostileValues, AValueWhoseGainTargetOverflowsIsRefusedWhole) {
  TBrovaneEffect effect;
  effect.Open();
  // Drops the requests made while opening, so the count at the end covers the refused text alone.
  effect.Host.Clear();
  EXPECT_EQ(SendText(effect, M::kPhaseSwitch, "3e38"), 0);
  // Refused whole means that the stored value, the display, the gain targets and the host all show
  // no trace of the text.
  EXPECT_EQ(effect.Module().GetParameter(M::kPhaseSwitch), 0);
  EXPECT_EQ(effect.ParameterDisplay(M::kPhaseSwitch), "normal");
  for (const TChannelFilterChain& chain : effect.Module().FilterChains())
    EXPECT_EQ(chain.GainTarget.load(), 1.0f);
  EXPECT_EQ(effect.Host.CountOf(audioMasterAutomate), 0);
}

// At 8000 Hz the high shelves' own sets for the upper frequencies are not sound.
TEST_F(BrovaneHostileValues, AtLowRatesTheSoundFollowsTheProgramNotTheOneBefore) {
  // Half of these rates is 4000, 5512.5 and 6000 Hz, while High Frequency reaches 16000 Hz and
  // Attenuation Frequency starts at 5000 Hz.
  for (const float sampleRate : {8000.0f, 11025.0f, 12000.0f}) {
    SCOPED_TRACE(sampleRate);
    // Goes to program 42 by way of another one. A filter that kept its earlier coefficients when
    // the new ones are not sound would make the result depend on first.
    const auto after = [sampleRate](std::int32_t first) {
      TBrovaneEffect effect;
      effect.Open();
      effect.Dispatch(effSetSampleRate, 0, 0, nullptr, sampleRate);
      effect.Dispatch(effSetProgram, 0, first);
      effect.Dispatch(effSetProgram, 0, 42);
      return SoundOf(effect.Module());
    };
    const TSound fromDefault = after(0);
    EXPECT_EQ(after(7), fromDefault);
    EXPECT_EQ(after(13), fromDefault);
  }
}

TEST_F(BrovaneHostileValues, AtLowRatesEveryGainAtZeroIsFlat) {
  for (const std::int32_t program : {7, 13, 42}) {
    SCOPED_TRACE(program);
    TBrovaneEffect effect;
    effect.Open();
    effect.Dispatch(effSetSampleRate, 0, 0, nullptr, 8000);
    effect.Dispatch(effSetProgram, 0, program);
    // Boosting and cutting shelves moved to where their own sets are not sound, then flat.
    effect.Module().SetParameter(M::kHighFrequency, 13300);
    effect.Module().SetParameter(M::kAttenuationFrequency, 13300);
    // The range of these seven starts at 0, so a normalised 0 is no boost or cut. Volume is not in
    // the list because its normalised 0 is -18 dB.
    for (const std::int32_t gain : {M::kLowBrov, M::kLowPull, M::kHighBrov, M::kAttenuationPull,
                                    M::kLowMidBrov, M::kMidPull, M::kHighMidBrov})
      effect.SetNormalized(gain, 0);
    TChannels block = Sine(2000, 8000, 8000);
    // Measured before processing, which overwrites the block. The second half holds 4000 samples,
    // exactly 1000 periods of 2000 Hz at this rate.
    const double in = Rms(block[0], 4000);
    effect.ProcessInPlace(block);
    // 0.01 dB allows a level difference of about 0.12 percent.
    for (const auto& channel : block)
      EXPECT_NEAR(20 * std::log10(Rms(channel, 4000) / in), 0, 0.01);
  }
}

} // namespace
