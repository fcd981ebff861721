// The single-precision handler runs the channels two at a time in SSE2; the double-precision
// handler runs the per-sample reference. Fed the same samples from the same seed, the first's
// output must be the second's rounded to single precision, bit for bit, whatever happens
// between blocks.

#include "brovane_fixtures.h"

#include "dsp/BrovaneDMKernels.h"
#include "framework/DVSTOpcodes.h"
#include "platform/rtl/random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

namespace {

using brovane_testing::TBrovaneEffect;
using brovane_testing::TChannels;

enum class TBetween { Programs, Parameters, SampleRates };
enum class TLayout { Stereo, SilentSecond, OneChain, ThreeChains };

struct TLayoutCase {
  TLayout layout;
  const char* name;
  std::int32_t pins;
};

constexpr TLayoutCase kLayouts[] = {
    {TLayout::Stereo, "Stereo", 2},
    {TLayout::SilentSecond, "MonoWithASilentSecondChannel", 2},
    {TLayout::OneChain, "OneChain", 1},
    {TLayout::ThreeChains, "APairAndOneChain", 3},
};

bool SameSample(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) ||
         (std::isnan(a) && std::isnan(b));
}

// Two effects driven alike: one through processReplacing, one through processDoubleReplacing.
class TTwinEffects {
public:
  explicit TTwinEffects(std::int32_t pins) {
    for (TBrovaneEffect* effect : {&paired_, &reference_}) {
      effect->Module().SetNumInputs(pins);
      effect->Module().SetNumOutputs(pins);
      effect->Open();
    }
  }

  template <class Action>
  void Both(Action action) {
    action(paired_);
    action(reference_);
  }

  // Processes the block on both and compares the outputs and the seeds they leave.
  void ProcessAndCompare(const TChannels& block, const std::string& where) {
    const std::uint32_t seed = 0x9E3779B9u * ++blocks_;
    TChannels single = block;
    std::vector<std::vector<double>> wide(block.size());
    std::vector<float*> singlePointers;
    std::vector<double*> widePointers;
    for (std::size_t c = 0; c < block.size(); ++c) {
      wide[c].assign(block[c].begin(), block[c].end());
      singlePointers.push_back(single[c].data());
      widePointers.push_back(wide[c].data());
    }
    const auto frames = static_cast<std::int32_t>(block[0].size());
    rtl::SetRandSeed(seed);
    paired_.Effect()->processReplacing(paired_.Effect(), singlePointers.data(),
                                       singlePointers.data(), frames);
    const std::uint32_t pairedSeed = rtl::RandSeed();
    rtl::SetRandSeed(seed);
    reference_.Effect()->processDoubleReplacing(reference_.Effect(), widePointers.data(),
                                                widePointers.data(), frames);
    ASSERT_EQ(pairedSeed, rtl::RandSeed()) << where;
    for (std::size_t c = 0; c < block.size(); ++c)
      for (std::size_t j = 0; j < block[c].size(); ++j)
        ASSERT_TRUE(SameSample(single[c][j], static_cast<float>(wide[c][j])))
            << where << ", channel " << c << ", frame " << j << ": " << single[c][j] << " against "
            << wide[c][j];
  }

private:
  TBrovaneEffect paired_;
  TBrovaneEffect reference_;
  std::uint32_t blocks_ = 0;
};

// Tones and noise of a different mix on every channel, continuous across blocks.
class TSignal {
public:
  TSignal(std::size_t channels, bool silentSecond) : channels_(channels), silent_(silentSecond) {}

  TChannels Next(std::size_t frames) {
    TChannels block(channels_, std::vector<float>(frames));
    for (std::size_t j = 0; j < frames; ++j, ++frame_)
      for (std::size_t c = 0; c < channels_; ++c) {
        seed_ = seed_ * 1664525u + 1013904223u;
        const double noise = static_cast<std::int32_t>(seed_) / 2147483648.0;
        const double tone = std::sin(0.0314 * static_cast<double>(frame_ * (c + 1)));
        block[c][j] = silent_ && c == 1 ? 0.0f : static_cast<float>(0.45 * tone + 0.3 * noise);
      }
    return block;
  }

private:
  std::size_t channels_;
  bool silent_;
  std::size_t frame_ = 0;
  std::uint32_t seed_ = 1;
};

// What happens between blocks: the nth change.
void Change(TBrovaneEffect& effect, TBetween between, std::uint32_t n) {
  switch (between) {
  case TBetween::Programs:
    effect.Dispatch(effSetProgram, 0, (n * 7 + 3) % 45);
    break;
  case TBetween::Parameters:
    // Every parameter in turn, the phase switch included.
    effect.SetNormalized(static_cast<std::int32_t>(n % 17),
                         static_cast<float>((n * 2654435761u) % 1000) / 999.0f);
    break;
  case TBetween::SampleRates: {
    constexpr float kRates[] = {48000, 22050, 96000, 11025, 44100};
    effect.Dispatch(effSetSampleRate, 0, 0, nullptr, kRates[n % 5]);
    break;
  }
  }
}

using TPairedCase = std::tuple<TBetween, std::int32_t, TLayoutCase>;

class PairedChannels : public ::testing::TestWithParam<TPairedCase> {
protected:
  PairedChannels() { brovane_testing::ResetControllerMap(); }
};

TEST_P(PairedChannels, AgreeWithTheReferenceBitForBit) {
  const auto [between, blockSize, layout] = GetParam();
  TTwinEffects twins(layout.pins);
  twins.Both([](TBrovaneEffect& e) { e.Dispatch(effSetProgram, 0, 44); });
  TSignal signal(static_cast<std::size_t>(layout.pins), layout.layout == TLayout::SilentSecond);
  // Enough blocks for the fade-in and for settling after each change, about 600 frames apart.
  const std::int32_t blocks = std::max(12, 4000 / blockSize);
  const std::int32_t every = std::max(1, 600 / blockSize);
  std::uint32_t changes = 0;
  for (std::int32_t b = 0; b < blocks; ++b) {
    if (b % every == every - 1) {
      // Captured by name: clang 14 takes no structured binding into a lambda.
      twins.Both([&, kind = between](TBrovaneEffect& e) { Change(e, kind, changes); });
      ++changes;
    }
    twins.ProcessAndCompare(signal.Next(static_cast<std::size_t>(blockSize)),
                            "block " + std::to_string(b));
    if (HasFatalFailure()) return;
  }
}

std::string CaseName(const ::testing::TestParamInfo<TPairedCase>& info) {
  constexpr const char* kBetween[] = {"Programs", "Parameters", "SampleRates"};
  const auto [between, blockSize, layout] = info.param;
  return std::string(kBetween[static_cast<int>(between)]) + "Between" + std::to_string(blockSize) +
         "FrameBlocks" + layout.name;
}

INSTANTIATE_TEST_SUITE_P(Blocks, PairedChannels,
                         ::testing::Combine(::testing::Values(TBetween::Programs,
                                                              TBetween::Parameters,
                                                              TBetween::SampleRates),
                                            ::testing::Values(1, 2, 3, 576, 4097),
                                            ::testing::ValuesIn(kLayouts)),
                         CaseName);

// Each factory program from a fresh glide: every filter kind boosting, cutting and settling.
TEST(PairedChannelsPrograms, EveryFactoryProgramAgreesWithTheReference) {
  brovane_testing::ResetControllerMap();
  TTwinEffects twins(2);
  TSignal signal(2, false);
  for (std::int32_t program = 0; program < 45; ++program) {
    twins.Both([&](TBrovaneEffect& e) { e.Dispatch(effSetProgram, 0, program); });
    for (int b = 0; b < 3; ++b) {
      twins.ProcessAndCompare(signal.Next(576), "program " + std::to_string(program));
      if (HasFatalFailure()) return;
    }
  }
}

// A gain glide that is no longer a number would silence the channel for good; both paths start
// it again from silence, so the sound fades in once more.
TEST(PairedChannelsHostile, AGainGlideThatIsNotFiniteStartsAgainFromSilence) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  std::vector<TChannelFilterChain> paired = CreateFilterChains(2);
  std::vector<TChannelFilterChain> reference = CreateFilterChains(2);
  paired[0].Gain = reference[0].Gain = std::numeric_limits<float>::quiet_NaN();
  paired[1].Gain = reference[1].Gain = kInf;
  TChannels pairedOut(2, std::vector<float>(576, 0.5f));
  TChannels referenceOut = pairedOut;
  TTinyNoise pairedNoise(1), referenceNoise(1);
  ProcessChainPair(paired[0], paired[1], pairedOut[0].data(), pairedOut[1].data(),
                   pairedOut[0].data(), pairedOut[1].data(), 576, pairedNoise);
  for (std::size_t c = 0; c < 2; ++c)
    ProcessChainSamples(reference[c], referenceOut[c].data(), referenceOut[c].data(), 576,
                        referenceNoise);
  for (std::size_t c = 0; c < 2; ++c) {
    EXPECT_EQ(pairedOut[c][0], 0.0f);
    EXPECT_TRUE(std::all_of(pairedOut[c].begin(), pairedOut[c].end(),
                            [](float x) { return std::isfinite(x); }));
    EXPECT_GT(paired[c].Gain, 0.9f);
    EXPECT_EQ(pairedOut[c], referenceOut[c]);
  }
}

// Samples that are not finite or overflow the filters' states: the reference starts those
// states again from zero at once, and so must the pair.
TEST(PairedChannelsHostile, StatesThatAreNotFiniteStartAgainAsInTheReference) {
  brovane_testing::ResetControllerMap();
  TTwinEffects twins(2);
  twins.Both([](TBrovaneEffect& e) { e.Dispatch(effSetProgram, 0, 44); });
  TSignal signal(2, false);
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    std::size_t channel, frame;
    float value;
  } kHostile[] = {{0, 100, std::numeric_limits<float>::quiet_NaN()},
                  {1, 300, kInf},
                  {0, 301, -kInf},
                  {1, 450, 3e38f},
                  {0, 575, 1e30f}};
  for (int b = 0; b < 8; ++b) {
    TChannels block = signal.Next(576);
    if (b % 2 == 1)
      for (const auto& hostile : kHostile) block[hostile.channel][hostile.frame] = hostile.value;
    twins.ProcessAndCompare(block, "block " + std::to_string(b));
    if (HasFatalFailure()) return;
  }
}

} // namespace
