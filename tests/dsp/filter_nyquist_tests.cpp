#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

using namespace filter_testing;

// A deterministic signal in -1 .. 1.
class TNoise {
public:
  double Next() {
    seed_ = seed_ * 134775813u + 1;
    return static_cast<std::int32_t>(seed_) / 2147483648.0;
  }

private:
  std::uint32_t seed_ = 1;
};

// Sets the frequency, runs a few samples of noise and checks that targets and output stay sound.
::testing::AssertionResult SoundAfterSetting(TIIRFilter& filter, float frequency, TNoise& noise) {
  filter.SetFrequency(frequency);
  const TCoefficients targets = filter.TargetCoefficients();
  for (const float c : targets)
    if (!std::isfinite(c)) return ::testing::AssertionFailure() << "target not finite";
  if (!(PoleRadius(targets) < 1))
    return ::testing::AssertionFailure() << "pole radius " << PoleRadius(targets);
  for (int i = 0; i < 4; ++i) {
    const double y = filter.ProcessSampleGliding(noise.Next());
    // 18 dB is a factor of 7.9; a resonance left near the unit circle would ring far above it.
    if (!(std::fabs(y) < 64)) return ::testing::AssertionFailure() << "output " << y;
  }
  return ::testing::AssertionSuccess();
}

TEST(FilterNearNyquist, MidFilterAt11025HzStaysFiniteAndStable) {
  for (const float gain : {0.0f, -1.0f, -6.0f, -18.0f}) {
    TMarvexPeakFilter filter;
    filter.SetFrequencyGainBandwidth(20, 0, 1);
    filter.SetSampleRate(11025);
    filter.SetGain(gain);
    TNoise noise;
    for (float frequency = 5474; frequency <= 5551; frequency += 0.125f)
      ASSERT_TRUE(SoundAfterSetting(filter, frequency, noise)) << gain << " dB " << frequency;
  }
}

TEST(FilterNearNyquist, AnUnsoundSettingTakesASoundSetWhateverCameBefore) {
  // The peak's own set at 5512.5 Hz and 11025 Hz is not finite.
  const auto reached = [](float from) {
    TMarvexPeakFilter filter;
    filter.SetSampleRate(11025);
    filter.SetFrequencyGainBandwidth(from, -6, 1);
    filter.SetFrequency(5512.5f);
    EXPECT_EQ(filter.Frequency(), 5512.5f);
    return filter.TargetCoefficients();
  };
  const TCoefficients targets = reached(5400);
  EXPECT_LT(PoleRadius(targets), 1);
  EXPECT_EQ(reached(200), targets);
  EXPECT_EQ(reached(5600), targets);
  // The peak's form: the feedback mirrors the feedforward.
  EXPECT_EQ(targets[1], -targets[3]);
}

TEST(FilterNearNyquist, WithoutAnySoundSetThePreviousTargetsStay) {
  // A gain whose factor overflows gives no sound set at any frequency.
  TMarvexHSFilter filter;
  filter.SetFrequencyGainBandwidth(8000, 6, 1);
  const TCoefficients sound = filter.TargetCoefficients();
  EXPECT_FALSE(filter.AcceptsSetting(&TIIRFilter::SetGain, 1e30f));
  EXPECT_EQ(filter.Gain(), 6);
  // A huge frequency still finds a sound set far below.
  EXPECT_TRUE(filter.AcceptsSetting(&TIIRFilter::SetFrequency, 1e30f));
  EXPECT_EQ(filter.Frequency(), 8000);
  EXPECT_EQ(filter.TargetCoefficients(), sound);
  filter.SetGain(1e30f);
  EXPECT_EQ(filter.TargetCoefficients(), sound);
}

// One frequency knob of the equaliser: the filter it tunes and the settings it meets.
struct TFrequencyKnob {
  const char* name;
  TFilterFactory make;
  float lowest, highest;
  float gainSign;
  std::vector<float> bandwidths;
};

const TFrequencyKnob kFrequencyKnobs[] = {
    {"Low boost", Make<TMarvexLSFilter>, 20, 100, 1, {1}},
    {"Low cut", Make<TMarvexLSFilter>, 20, 100, -1, {1}},
    {"High", Make<TMarvexHSFilter>, 2000, 16000, 1, {0.65f, 0.9f, 1.15f}},
    {"Attenuation", Make<TMarvexHSFilter>, 5000, 20000, -1, {1}},
    {"LowMid", Make<TMarvexPeakFilter>, 200, 1000, 1, {1}},
    {"Mid", Make<TMarvexPeakFilter>, 200, 7000, -1, {1}},
    {"HighMid", Make<TMarvexPeakFilter>, 1500, 5000, 1, {1}},
};

bool IsFlat(const TCoefficients& c) {
  return c[0] == 1 && c[1] == -c[3] && c[2] == -c[4];
}

TEST(FilterNearNyquist, EveryFrequencyKnobSweepsToTheSameSoundTargetsUpAndDown) {
  for (const float sampleRate : {8000.0f, 11025.0f, 12000.0f}) {
    for (const TFrequencyKnob& knob : kFrequencyKnobs) {
      for (const float gain : {0.0f, 6.0f, 18.0f}) {
        for (const float bandwidth : knob.bandwidths) {
          SCOPED_TRACE(testing::Message() << knob.name << " fs " << sampleRate << " gain " << gain
                                          << " bw " << bandwidth);
          // Set up as the effect does: opened at the default rate, then retuned.
          const auto setUp = [&] {
            auto filter = knob.make();
            filter->SetFrequencyGainBandwidth(20, 0, 1);
            filter->SetSampleRate(sampleRate);
            filter->SetGain(knob.gainSign * gain);
            filter->SetBandwidth(bandwidth);
            return filter;
          };
          constexpr float kStep = 0.5f;
          const auto steps = static_cast<int>((knob.highest - knob.lowest) / kStep);
          std::vector<TCoefficients> down(steps + 1);
          const auto downwards = setUp();
          for (int i = steps; i >= 0; --i) {
            downwards->SetFrequency(knob.lowest + i * kStep);
            down[i] = downwards->TargetCoefficients();
          }
          const auto upwards = setUp();
          TNoise noise;
          for (int i = 0; i <= steps; ++i) {
            const float frequency = knob.lowest + i * kStep;
            ASSERT_TRUE(SoundAfterSetting(*upwards, frequency, noise)) << frequency << " Hz";
            ASSERT_EQ(upwards->TargetCoefficients(), down[i]) << frequency << " Hz";
            if (gain == 0) {
              ASSERT_TRUE(IsFlat(down[i])) << frequency << " Hz";
            }
          }
        }
      }
    }
  }
}

} // namespace
