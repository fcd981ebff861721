/*
 * Pushes samples through seven filter stages in a row and registers that loop as a benchmark,
 * beside a generator of repeatable noise. The registered lambda holds its own copies of the chains
 * and channels, so the caller's vectors need not outlive the registration. Filter states restart
 * with each block, so the output depends on blockFrames.
 */
#include "bare_loop.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

namespace bench {

void BareSevenBiquads(const TChainCoefficients& chain, const float* input, float* output,
                      std::size_t frames) {
  double c[7][5];
  for (std::size_t k = 0; k < 7; ++k)
    for (std::size_t i = 0; i < 5; ++i) c[k][i] = chain[k][i];
  double s1[7] = {}, s2[7] = {};
  for (std::size_t j = 0; j < frames; ++j) {
    double x = input[j];
#pragma GCC unroll 7
    for (std::size_t k = 0; k < 7; ++k) {
      const double y = c[k][0] * x + s1[k];
      // Reads the old s2, so it has to come before s2 is overwritten.
      s1[k] = c[k][1] * x + c[k][3] * y + s2[k];
      s2[k] = c[k][2] * x + c[k][4] * y;
      x = y;
    }
    output[j] = static_cast<float>(x);
  }
}

void RegisterBareLoop(std::vector<TChainCoefficients> chains,
                      std::vector<std::vector<float>> channels, std::size_t blockFrames) {
  benchmark::RegisterBenchmark("bare loop", [=](benchmark::State& state) {
    std::vector<std::vector<float>> outputs = channels;
    // Needs at least one channel, and the others at least as long as the first.
    const std::size_t frames = channels[0].size();
    for (auto _ : state) {
      for (std::size_t start = 0; start < frames; start += blockFrames)
        for (std::size_t c = 0; c < channels.size(); ++c)
          BareSevenBiquads(chains[c % chains.size()], channels[c].data() + start,
                           outputs[c].data() + start, std::min(blockFrames, frames - start));
      benchmark::DoNotOptimize(outputs.data());
      benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() *
                            static_cast<std::int64_t>(frames * channels.size()));
  });
}

std::vector<float> NoiseSamples(std::size_t count, std::uint32_t seed) {
  std::vector<float> samples(count);
  for (float& sample : samples) {
    // Wraps modulo 2^32; seed 1 gives 134775814, which becomes a sample of about 0.0628.
    seed = seed * 134775813u + 1;
    sample = static_cast<float>(static_cast<std::int32_t>(seed) / 2147483648.0);
  }
  return samples;
}

} // namespace bench
