#pragma once

// What every benchmark here is measured against: the fastest plain form of the effect's work,
// seven biquads in transposed direct form II per channel with double states and no glide, no
// noise and no gain, the coefficients copied into locals so that nothing reloads them.

#include "dsp/DFilterCoefficients.h"

#include <array>
#include <cstddef>
#include <vector>

namespace bench {

using TChainCoefficients = std::array<TCoefficients, 7>;

// One channel; the states start from zero.
void BareSevenBiquads(const TChainCoefficients& chain, const float* input, float* output,
                      std::size_t frames);

// Registers "bare loop": every channel in turn through its own chain's coefficients, in blocks
// of blockFrames. The time per item is per sample and channel, like every benchmark here.
void RegisterBareLoop(std::vector<TChainCoefficients> chains,
                      std::vector<std::vector<float>> channels, std::size_t blockFrames);

// Uniform noise in -1 .. 1, the same on every run.
std::vector<float> NoiseSamples(std::size_t count, std::uint32_t seed);

} // namespace bench
