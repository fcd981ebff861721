#pragma once

// The chains' processing: per sample and channel one noise draw, the seven filters with their
// coefficient glide, the output gain and its glide. The filters' targets and the gain target
// are taken once per block; a change lands at the next block.
//
// ProcessChainSamples runs one chain over one channel through the filters' own per-sample step:
// the reference. ProcessChainPair runs two chains over two channels at once in SSE2, bit for
// bit as the reference runs the first chain and then the second.

#include "dsp/BrovaneDMChain.h"
#include "dsp/BrovaneDMNoise.h"

#include <cstdint>

template <class Sample>
void ProcessChainSamples(TChannelFilterChain& chain, const Sample* input, Sample* output,
                         std::int32_t frames, TTinyNoise& noise);

// Each output may be its own input; the channels must not overlap each other otherwise.
void ProcessChainPair(TChannelFilterChain& first, TChannelFilterChain& second,
                      const float* firstInput, const float* secondInput, float* firstOutput,
                      float* secondOutput, std::int32_t frames, TTinyNoise& noise);

// Whether two channels can run as a pair: neither one's output overlaps the other's samples.
bool ChannelsApart(const float* firstInput, const float* secondInput, const float* firstOutput,
                   const float* secondOutput, std::int32_t frames);

// The gain's glide: 0.5 % of the way to the target per sample.
inline constexpr double kGainTargetWeight = 0.005;
inline constexpr double kGainWeight = 0.995;
