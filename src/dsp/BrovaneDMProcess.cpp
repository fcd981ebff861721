// Per-sample processing with the tiny noise and the gliding output gain, and the sample rate.

#include "dsp/BrovaneDM.h"

#include "platform/rtl/random.h"

namespace {

// seed / 2^32 · 5 · 10^-16: within ±2.5 · 10^-16, far below any sample's resolution.
constexpr double kNoiseScale = 1.1641532182693482e-25;
// The gain moves 0.5 % of the way to its target per sample.
constexpr double kTargetWeight = 0.005;
constexpr double kGainWeight = 0.995;

// The runtime's shared random seed, advanced once per sample and channel. A block advances a
// copy and hands it back at its end, which gives the sequence of drawing sample by sample.
class TTinyNoise {
public:
  TTinyNoise() : seed_(rtl::RandSeed()) {}
  ~TTinyNoise() { rtl::SetRandSeed(seed_); }
  TTinyNoise(const TTinyNoise&) = delete;
  TTinyNoise& operator=(const TTinyNoise&) = delete;

  double Next() {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::int32_t>(seed_) * kNoiseScale;
  }

private:
  std::uint32_t seed_;
};

template <class Sample>
void ProcessChain(TChannelFilterChain& chain, const Sample* input, Sample* output,
                  std::int32_t sampleframes, TTinyNoise& noise) {
  TIIRFilter* filters[TChannelFilterChain::kFilterCount];
  for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
    filters[k] = chain.Filters[k].get();
  float gain = chain.Gain;
  // Each sample is read before it is written: input and output may be the same array.
  for (std::int32_t j = 0; j < sampleframes; ++j) {
    double x = noise.Next() + input[j];
    for (TIIRFilter* filter : filters) x = filter->ProcessSampleGliding(x);
    output[j] = static_cast<Sample>(x * gain);
    const float target = chain.GainTarget.load(std::memory_order_relaxed);
    gain = static_cast<float>(kTargetWeight * target + kGainWeight * gain);
  }
  chain.Gain = gain;
}

} // namespace

// Chain i processes channel i; channels beyond the chains are not touched.
template <class Sample>
void TBrovaneDataModule::ProcessChains(const Sample* const* inputs, Sample* const* outputs,
                                       std::int32_t sampleframes) {
  TTinyNoise noise;
  for (std::size_t i = 0; i < FFilterChains.size(); ++i)
    ProcessChain(FFilterChains[i], inputs[i], outputs[i], sampleframes, noise);
}

void TBrovaneDataModule::VSTModuleProcess(float* const* inputs, float* const* outputs,
                                          std::int32_t sampleframes) {
  ProcessChains<float>(inputs, outputs, sampleframes);
}

void TBrovaneDataModule::VSTModuleProcessDoubleReplacing(double* const* inputs,
                                                         double* const* outputs,
                                                         std::int32_t sampleframes) {
  ProcessChains<double>(inputs, outputs, sampleframes);
}

// The filters ignore a rate of 0 and an unchanged one.
void TBrovaneDataModule::VSTModuleSampleRateChange(vcl::TObject*, float SampleRate) {
  const std::lock_guard lock(FSettingsLock);
  for (TChannelFilterChain& chain : FFilterChains)
    for (const auto& filter : chain.Filters) filter->SetSampleRate(SampleRate);
}
