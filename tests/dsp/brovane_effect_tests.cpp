// The effect driven through its effect record: opening, processing with the noise and the
// gliding gain, the phase switch, channel counts and sample rates.

#include "brovane_fixtures.h"

#include "platform/rtl/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using brovane_testing::TBrovaneEffect;
using brovane_testing::TChannels;
using M = TBrovaneDataModule;

// Opening builds one filter chain per output and closing removes them. A new chain's gain starts
// at 0 and covers 0.5 % of the remaining way to its target per sample, so after n samples towards
// 1 it is 1 - 0.995^n. Tests that need a settled gain therefore run some thousand samples first,
// and the expected positions and tolerances follow from this formula.
class BrovaneEffect : public ::testing::Test {
protected:
  const std::vector<TChannelFilterChain>& Chains() { return effect.Module().FilterChains(); }

  // Declared before the effect, so it is constructed first and destroyed last: it encloses both
  // the effect's reading of the controller map and the writing at its destruction.
  brovane_testing::TResetControllerMap resetMap;
  TBrovaneEffect effect;
};

TEST_F(BrovaneEffect, OpeningAppliesProgramZeroOfTheFactoryBank) {
  effect.Open();
  TBrovaneDataModule& module = effect.Module();
  EXPECT_EQ(effect.Dispatch(effGetProgram), 0);
  EXPECT_EQ(effect.ProgramName(), "Default");
  EXPECT_EQ(module.GetParameter(M::kAttenuationFrequency), 20000.0f);
  EXPECT_EQ(effect.GetNormalized(M::kAttenuationFrequency), 1.0f);
  ASSERT_EQ(Chains().size(), 2u);
  for (const TChannelFilterChain& chain : Chains()) {
    EXPECT_EQ(chain.Filters[TChannelFilterChain::kHighCut]->Frequency(), 20000.0f);
    for (const auto& filter : chain.Filters) EXPECT_EQ(filter->Gain(), 0.0f);
    EXPECT_EQ(chain.GainTarget.load(), 1.0f);
  }
  for (const std::int32_t gain : {M::kLowBrov, M::kLowPull, M::kHighBrov, M::kAttenuationPull,
                                  M::kLowMidBrov, M::kMidPull, M::kHighMidBrov})
    EXPECT_EQ(module.GetParameter(gain), 0.0f) << gain;
}

TEST_F(BrovaneEffect, TheBankNamesAndFillsThePrograms) {
  effect.Open();
  TBrovaneDataModule& module = effect.Module();
  EXPECT_EQ(module.Programs().Items(44).DisplayName(), "Special: good sound plssss");
  effect.Dispatch(effSetProgram, 0, 44);
  EXPECT_EQ(effect.ProgramName(), "Special: good sound plssss");
  // Stored in real units, read back normalised.
  EXPECT_NEAR(module.GetParameter(M::kLowFrequency), module.NormalizedToParameter(0, 0.901165f),
              1e-3);
  EXPECT_NEAR(effect.GetNormalized(M::kAttenuationPull), 0.873334f, 1e-6);
  // This gain runs from 0 to 18, so the bank's 0.89 becomes 16.02; the filters checked below must
  // hold the same real value.
  EXPECT_NEAR(module.GetParameter(M::kLowBrov), 0.89f * 18, 1e-4);
  EXPECT_EQ(module.GetParameter(M::kVolume), 0.0f);
  for (const TChannelFilterChain& chain : Chains())
    EXPECT_NEAR(chain.Filters[TChannelFilterChain::kLowBoost]->Gain(), 0.89f * 18, 1e-4);
}

TEST_F(BrovaneEffect, TheSoundFadesInFromSilence) {
  effect.Open();
  // The gain is applied before it moves, so the first sample is exactly 0. After 1057 samples the
  // next step would be 0.005 * 0.005 = 2.5e-5, and the tolerance below is just under half of that,
  // so only this sample count fits.
  const TChannels out = effect.ProcessConstant(1.0f, 1057);
  for (const auto& channel : out) {
    EXPECT_EQ(channel[0], 0.0f);
    EXPECT_TRUE(std::is_sorted(channel.begin(), channel.end()));
  }
  // 1 - 0.995^1057 = 0.995; one sample more or less moves the gain by 2.5e-5.
  for (const TChannelFilterChain& chain : Chains()) EXPECT_NEAR(chain.Gain, 0.995f, 1.2e-5f);
}

TEST_F(BrovaneEffect, ThePhaseSwitchReversesTheOutputThroughAGlide) {
  effect.Open();
  // After 6000 samples the fade-in has less than 1e-12 left, so the glide to -1 starts from a full
  // gain of 1.
  effect.ProcessConstant(0.5f, 6000);
  effect.SetNormalized(M::kPhaseSwitch, 1);
  for (const TChannelFilterChain& chain : Chains()) EXPECT_EQ(chain.GainTarget.load(), -1.0f);
  const TChannels out = effect.ProcessConstant(0.5f, 2000);
  for (const auto& channel : out) {
    EXPECT_NEAR(channel.front(), 0.5f, 1e-3);
    EXPECT_NEAR(channel.back(), -0.5f, 1e-3);
    // Sorted when read backwards means that the output never rises on its way down.
    EXPECT_TRUE(std::is_sorted(channel.rbegin(), channel.rend()));
    float largestStep = 0;
    for (std::size_t j = 1; j < channel.size(); ++j)
      largestStep = std::max(largestStep, channel[j - 1] - channel[j]);
    // At most 0.5 % of the way from +0.5 to -0.5 per sample.
    EXPECT_LE(largestStep, 0.00501f);
    // The gain is -1 + 2 * 0.995^n, which reaches zero when 0.995^n is one half, at n = 138.3; the
    // first negative sample is therefore number 139.
    const auto crossing =
        std::find_if(channel.begin(), channel.end(), [](float v) { return v < 0; });
    EXPECT_NEAR(crossing - channel.begin(), 139, 2);
  }
}

TEST_F(BrovaneEffect, OneOutputMeansOneChainAndOneProcessedChannel) {
  // The output count has to be set before opening, since that is when the chains are built.
  effect.Module().SetNumOutputs(1);
  effect.Open();
  ASSERT_EQ(Chains().size(), 1u);
  const TChannels out = effect.ProcessConstant(0.25f, 3000);
  EXPECT_NEAR(out[0].back(), 0.25f, 1e-4);
  EXPECT_EQ(out[0].front(), 0.0f);
  // The second buffer is still handed over, but without a chain of its own it keeps its input.
  EXPECT_TRUE(std::all_of(out[1].begin(), out[1].end(), [](float v) { return v == 0.25f; }));
}

TEST_F(BrovaneEffect, ASampleRateChangeRetunesEveryFilterAndZeroIsIgnored) {
  effect.Open();
  effect.Dispatch(effSetProgram, 0, 44);
  std::vector<TCoefficients> before;
  for (const TChannelFilterChain& chain : Chains())
    for (const auto& filter : chain.Filters) before.push_back(filter->TargetCoefficients());
  effect.Dispatch(effSetSampleRate, 0, 0, nullptr, 48000);
  std::size_t n = 0;
  for (const TChannelFilterChain& chain : Chains()) {
    for (const auto& filter : chain.Filters) {
      EXPECT_EQ(filter->SampleRate(), 48000.0f);
      // The running index pairs each filter with its earlier coefficients, so this loop must visit
      // chains and filters in the order in which they were saved.
      EXPECT_NE(filter->TargetCoefficients(), before[n++]);
    }
  }
  effect.Dispatch(effSetSampleRate, 0, 0, nullptr, 0);
  for (const TChannelFilterChain& chain : Chains())
    for (const auto& filter : chain.Filters) EXPECT_EQ(filter->SampleRate(), 48000.0f);
}

TEST_F(BrovaneEffect, WithoutChainsProcessingLeavesTheBuffers) {
  const TChannels closed = effect.ProcessConstant(0.75f, 64);
  for (const auto& channel : closed)
    EXPECT_TRUE(std::all_of(channel.begin(), channel.end(), [](float v) { return v == 0.75f; }));
  effect.Open();
  // Calls the close handler directly, so the effect object lives on without chains and can still
  // be processed.
  effect.Module().OnClose(&effect.Module());
  EXPECT_TRUE(Chains().empty());
  const TChannels afterClose = effect.ProcessConstant(0.75f, 64);
  EXPECT_EQ(afterClose, closed);
  // A parameter change with no filter to retune must still be stored.
  effect.SetNormalized(M::kLowBrov, 1);
  EXPECT_EQ(effect.Module().GetParameter(M::kLowBrov), 18.0f);
}

TEST_F(BrovaneEffect, TheNoiseDrawsOnceFromTheSharedSeedPerSampleAndChannel) {
  effect.Open();
  // Settles the gain first; during the fade-in it would scale the noise down as well.
  effect.ProcessConstant(0, 4000);
  rtl::SetRandSeed(12345);
  const TChannels out = effect.ProcessConstant(0, 300);
  std::uint32_t seed = 12345;
  // Replays the generator 300 * 2 times, wrapping at 32 bits. A missing or additional draw would
  // leave a different seed.
  for (int i = 0; i < 600; ++i) seed = seed * 134775813u + 1u;
  EXPECT_EQ(rtl::RandSeed(), seed);
  float largest = 0;
  for (const auto& channel : out)
    for (const float v : channel) largest = std::max(largest, std::fabs(v));
  EXPECT_GT(largest, 0.0f);
  EXPECT_LT(largest, 1e-15f);
}

TEST_F(BrovaneEffect, DoublePrecisionProcessingFollowsTheSameSteps) {
  TBrovaneEffect single;
  effect.Open();
  single.Open();
  std::vector<double> left(2048), right(2048);
  TChannels floats(2, std::vector<float>(2048));
  for (std::size_t j = 0; j < left.size(); ++j) {
    // The double buffer receives the value already rounded to float, so both runs start from
    // identical input.
    left[j] = floats[0][j] = std::sin(0.05f * static_cast<float>(j));
    right[j] = floats[1][j] = 0.5f * std::cos(0.011f * static_cast<float>(j));
  }
  double* channels[] = {left.data(), right.data()};
  rtl::SetRandSeed(7);
  effect.Effect()->processDoubleReplacing(effect.Effect(), channels, channels, 2048);
  // The first run has advanced the shared seed; setting it again gives the second run the same
  // noise.
  rtl::SetRandSeed(7);
  single.ProcessInPlace(floats);
  for (std::size_t j = 0; j < left.size(); ++j) {
    EXPECT_NEAR(left[j], floats[0][j], 1e-6) << j;
    EXPECT_NEAR(right[j], floats[1][j], 1e-6) << j;
  }
}

} // namespace
