// One chain over one channel, sample by sample: the reference for the paired channels.

#include "dsp/BrovaneDMKernels.h"

#include <cmath>

template <class Sample>
void ProcessChainSamples(TChannelFilterChain& chain, const Sample* input, Sample* output,
                         std::int32_t frames, TTinyNoise& noise) {
  TIIRFilter* filters[TChannelFilterChain::kFilterCount];
  for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
    filters[k] = chain.Filters[k].get();
  const float target = chain.GainTarget.load(std::memory_order_relaxed);
  // A glide that is not finite would stay so; it starts again from silence.
  float gain = std::isfinite(chain.Gain) ? chain.Gain : 0.0f;
  // Each sample is read before it is written: input and output may be the same array.
  for (std::int32_t j = 0; j < frames; ++j) {
    double x = noise.Next() + input[j];
    for (TIIRFilter* filter : filters) x = filter->ProcessSampleGliding(x);
    output[j] = static_cast<Sample>(x * gain);
    gain = static_cast<float>(kGainTargetWeight * target + kGainWeight * gain);
  }
  chain.Gain = gain;
}

template void ProcessChainSamples<float>(TChannelFilterChain&, const float*, float*, std::int32_t,
                                         TTinyNoise&);
template void ProcessChainSamples<double>(TChannelFilterChain&, const double*, double*,
                                          std::int32_t, TTinyNoise&);
