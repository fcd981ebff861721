// The chain kernels on two channels with typical settings at 44100 Hz, settled and faded in:
// the per-sample reference through the filters' own gliding step, and the paired SSE2 kernel.

#include "bare_loop.h"
#include "ratios.h"

#include "dsp/BrovaneDMKernels.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr std::size_t kFrames = 4608;
constexpr std::size_t kBlock = 576;

// Both channels get the same seven settings, so a difference between them comes from the noise
// alone.
std::vector<TChannelFilterChain> TypicalChains() {
  std::vector<TChannelFilterChain> chains = CreateFilterChains(2);
  // Row k belongs to Filters[k], so the order of the rows matters; the columns are in the order of
  // the setter's arguments.
  const struct {
    float frequency, gain, bandwidth;
  } settings[TChannelFilterChain::kFilterCount] = {{60, 6, 1},     {60, -3, 1}, {8000, 4, 0.9f},
                                                   {15000, -6, 1}, {400, 3, 1}, {2000, -4, 1},
                                                   {3500, 3, 1}};
  for (TChannelFilterChain& chain : chains)
    for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
      chain.Filters[k]->SetFrequencyGainBandwidth(settings[k].frequency, settings[k].gain,
                                                  settings[k].bandwidth);
  return chains;
}

std::vector<std::vector<float>> Channels() {
  return {bench::NoiseSamples(kFrames, 1), bench::NoiseSamples(kFrames, 2)};
}

// Times any kernel that can process one block at an offset. Each benchmark builds its own chains,
// whose state runs on from pass to pass, so neither benchmark starts from what the other left
// behind. The callable is a template parameter, which lets the compiler inline it into the loop.
template <class Process>
void RunKernel(benchmark::State& state, Process process) {
  std::vector<TChannelFilterChain> chains = TypicalChains();
  const std::vector<std::vector<float>> inputs = Channels();
  std::vector<std::vector<float>> outputs = inputs;
  // One generator serves both channels and all blocks, handed on by reference.
  TTinyNoise noise(1);
  // One pass is eight calls, with start at 0, 576 and so on up to 4032.
  const auto all = [&] {
    for (std::size_t start = 0; start < kFrames; start += kBlock)
      process(chains, inputs, outputs, start, noise);
  };
  // Past the fade-in and the first glide.
  for (int i = 0; i < 4; ++i) all();
  for (auto _ : state) {
    all();
    benchmark::DoNotOptimize(outputs.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames * 2));
}

// Finishes a block of the first channel before it begins the second, one call per channel.
void BM_ReferencePerSample(benchmark::State& state) {
  RunKernel(state, [](auto& chains, const auto& inputs, auto& outputs, std::size_t start,
                      TTinyNoise& noise) {
    for (std::size_t c = 0; c < 2; ++c)
      ProcessChainSamples(chains[c], inputs[c].data() + start, outputs[c].data() + start, kBlock,
                          noise);
  });
}

// Hands both channels to a single call, so this form is tied to exactly two chains.
void BM_PairedSse2(benchmark::State& state) {
  RunKernel(state, [](auto& chains, const auto& inputs, auto& outputs, std::size_t start,
                      TTinyNoise& noise) {
    ProcessChainPair(chains[0], chains[1], inputs[0].data() + start, inputs[1].data() + start,
                     outputs[0].data() + start, outputs[1].data() + start, kBlock, noise);
  });
}

BENCHMARK(BM_ReferencePerSample);
BENCHMARK(BM_PairedSse2);

} // namespace

int main(int argc, char** argv) {
  // These chains only supply coefficients. RunKernel builds its own from the same table, so the
  // bare loop filters with the same targets as the kernels.
  const std::vector<TChannelFilterChain> chains = TypicalChains();
  std::vector<bench::TChainCoefficients> coefficients(2);
  for (std::size_t c = 0; c < 2; ++c)
    for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
      coefficients[c][k] = chains[c].Filters[k]->TargetCoefficients();
  bench::RegisterBareLoop(coefficients, Channels(), kBlock);
  return bench::RunAgainstBareLoop(argc, argv);
}
