// ModifySamples end to end, as Winamp calls it: 16-bit stereo in blocks of 576 frames in
// memory, through the front end's conversion, the host component, the equaliser on program 44
// (every filter boosting or cutting), faded in, and the soft clipper.

#include "bare_loop.h"
#include "ratios.h"

#include "dsp/BrovaneDM.h"
#include "framework/DVSTOpcodes.h"
#include "frontend/WADSPVST.h"
#include "frontend/WADSPVSTForm.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kFrames = 4608;
constexpr std::int32_t kBlock = 576;
constexpr std::int32_t kChannels = 2;

// The noise as 16-bit samples, and as the floats that the front end reads them as.
struct TTestSignal {
  std::vector<std::int16_t> interleaved;
  std::vector<std::vector<float>> channels;
};

TTestSignal Signal() {
  TTestSignal signal{{}, {bench::NoiseSamples(kFrames, 1), bench::NoiseSamples(kFrames, 2)}};
  signal.interleaved.resize(kFrames * kChannels);
  for (std::size_t m = 0; m < kFrames; ++m)
    for (std::size_t c = 0; c < kChannels; ++c) {
      const auto sample = static_cast<std::int16_t>(
          std::clamp(std::lrint(signal.channels[c][m] * 32768.0f), -32768L, 32767L));
      signal.interleaved[m * kChannels + c] = sample;
      signal.channels[c][m] = static_cast<float>(sample) / 32768.0f;
    }
  return signal;
}

class TRunningModule {
public:
  TRunningModule() : module_(*WinampDSPHeader()->getModule(0)) {
    module_.Init(&module_);
    AEffect* effect = Effect();
    effect->dispatcher(effect, effSetProgram, 0, 44, nullptr, 0);
  }
  ~TRunningModule() { module_.Quit(&module_); }
  TRunningModule(const TRunningModule&) = delete;
  TRunningModule& operator=(const TRunningModule&) = delete;

  // Winamp's decoder fills the block, then hands it over block by block.
  void Play(const std::vector<std::int16_t>& input, std::vector<std::int16_t>& block) {
    std::copy(input.begin(), input.end(), block.begin());
    for (std::size_t start = 0; start < kFrames; start += kBlock)
      module_.ModifySamples(&module_, block.data() + start * kChannels, kBlock, 16, kChannels,
                            44100);
  }

  std::vector<bench::TChainCoefficients> Coefficients() {
    const auto* equaliser =
        static_cast<TBrovaneDataModule*>(static_cast<TCustomVSTModule*>(Effect()->object));
    std::vector<bench::TChainCoefficients> coefficients(kChannels);
    for (std::size_t c = 0; c < kChannels; ++c)
      for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
        coefficients[c][k] = equaliser->FilterChains()[c].Filters[k]->TargetCoefficients();
    return coefficients;
  }

private:
  AEffect* Effect() { return HostWindowOf(&module_)->VstHost()->GetVstPlugIn(0).Effect; }

  winampDSPModule& module_;
};

TRunningModule* running = nullptr;

void BM_ModifySamples(benchmark::State& state) {
  const TTestSignal signal = Signal();
  std::vector<std::int16_t> block(signal.interleaved.size());
  for (int i = 0; i < 4; ++i) running->Play(signal.interleaved, block);
  for (auto _ : state) {
    running->Play(signal.interleaved, block);
    benchmark::DoNotOptimize(block.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames * kChannels));
}

BENCHMARK(BM_ModifySamples);

} // namespace

int main(int argc, char** argv) {
  TRunningModule module;
  running = &module;
  bench::RegisterBareLoop(module.Coefficients(), Signal().channels, kBlock);
  return bench::RunAgainstBareLoop(argc, argv);
}
