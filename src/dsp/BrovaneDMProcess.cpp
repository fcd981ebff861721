// The process handlers: the chains two at a time on the paired kernel where their channels
// allow it, the rest one by one; and the sample rate.

#include "dsp/BrovaneDM.h"
#include "dsp/BrovaneDMKernels.h"

#include "platform/rtl/random.h"

namespace {

// The runtime's shared random seed: a block draws from a copy and hands it back at its end.
class TSharedNoise : public TTinyNoise {
public:
  TSharedNoise() : TTinyNoise(rtl::RandSeed()) {}
  ~TSharedNoise() { rtl::SetRandSeed(Seed()); }
  TSharedNoise(const TSharedNoise&) = delete;
  TSharedNoise& operator=(const TSharedNoise&) = delete;
};

} // namespace

// Chain i processes channel i; channels beyond the chains are not touched.
void TBrovaneDataModule::VSTModuleProcess(float* const* inputs, float* const* outputs,
                                          std::int32_t sampleframes) {
  TSharedNoise noise;
  const std::size_t count = FFilterChains.size();
  std::size_t i = 0;
  for (; i + 1 < count; i += 2) {
    if (!ChannelsApart(inputs[i], inputs[i + 1], outputs[i], outputs[i + 1], sampleframes)) break;
    ProcessChainPair(FFilterChains[i], FFilterChains[i + 1], inputs[i], inputs[i + 1], outputs[i],
                     outputs[i + 1], sampleframes, noise);
  }
  for (; i < count; ++i)
    ProcessChainSamples(FFilterChains[i], inputs[i], outputs[i], sampleframes, noise);
}

// No host of this library asks for double precision: it runs on the reference alone.
void TBrovaneDataModule::VSTModuleProcessDoubleReplacing(double* const* inputs,
                                                         double* const* outputs,
                                                         std::int32_t sampleframes) {
  TSharedNoise noise;
  for (std::size_t i = 0; i < FFilterChains.size(); ++i)
    ProcessChainSamples(FFilterChains[i], inputs[i], outputs[i], sampleframes, noise);
}

// The filters ignore a rate of 0 and an unchanged one.
void TBrovaneDataModule::VSTModuleSampleRateChange(vcl::TObject*, float SampleRate) {
  const std::lock_guard lock(FSettingsLock);
  for (TChannelFilterChain& chain : FFilterChains)
    for (const auto& filter : chain.Filters) filter->SetSampleRate(SampleRate);
}
