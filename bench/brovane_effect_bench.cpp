// The effect's process handler per sample and channel, through its effect record, against the
// bare seven-biquad loop with the same coefficients on the same data. The two run in turns
// within one benchmark, so that both see the same machine state; the counters give each one's
// time per sample and channel and their ratio.

#include "dsp/BrovaneDM.h"
#include "framework/DVSTOpcodes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

namespace {

constexpr std::size_t kFrames = 4096;
constexpr std::size_t kChannels = 2;

using TChannels = std::array<std::vector<float>, kChannels>;

TChannels NoiseChannels() {
  TChannels channels;
  std::uint32_t seed = 1;
  for (auto& channel : channels) {
    channel.resize(kFrames);
    for (float& sample : channel) {
      seed = seed * 134775813u + 1;
      sample = static_cast<float>(static_cast<std::int32_t>(seed) / 2147483648.0);
    }
  }
  return channels;
}

struct TBareBiquad {
  TCoefficients c;
  double s1 = 0, s2 = 0;
};

class TEffectAndBareLoop {
public:
  TEffectAndBareLoop() : module_(vcl::Create<TBrovaneDataModule>(nullptr)) {
    for (std::size_t c = 0; c < kChannels; ++c) {
      inputPointers_[c] = inputs_[c].data();
      outputs_[c].resize(kFrames);
      outputPointers_[c] = outputs_[c].data();
    }
    AEffect* effect = module_->GetEffect();
    effect->dispatcher(effect, effOpen, 0, 0, nullptr, 0);
    // A program that boosts and cuts with every filter, faded in.
    effect->dispatcher(effect, effSetProgram, 0, 44, nullptr, 0);
    for (int i = 0; i < 10; ++i) ProcessEffect();
    for (std::size_t c = 0; c < kChannels; ++c) {
      const TChannelFilterChain& chain = module_->FilterChains()[c];
      for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
        bare_[c][k].c = chain.Filters[k]->TargetCoefficients();
    }
  }
  ~TEffectAndBareLoop() {
    AEffect* effect = module_->GetEffect();
    effect->dispatcher(effect, effClose, 0, 0, nullptr, 0);
  }
  TEffectAndBareLoop(const TEffectAndBareLoop&) = delete;
  TEffectAndBareLoop& operator=(const TEffectAndBareLoop&) = delete;

  void ProcessEffect() {
    AEffect* effect = module_->GetEffect();
    effect->processReplacing(effect, inputPointers_.data(), outputPointers_.data(), kFrames);
  }

  void ProcessBare() {
    for (std::size_t c = 0; c < kChannels; ++c) {
      for (std::size_t j = 0; j < kFrames; ++j) {
        double x = inputs_[c][j];
        for (TBareBiquad& f : bare_[c]) {
          const double y = f.c[0] * x + f.s1;
          f.s1 = f.c[1] * x + f.c[3] * y + f.s2;
          f.s2 = f.c[2] * x + f.c[4] * y;
          x = y;
        }
        outputs_[c][j] = static_cast<float>(x);
      }
    }
  }

  const float* Output() const { return outputs_[0].data(); }

private:
  TBrovaneDataModule* module_;
  TChannels inputs_ = NoiseChannels();
  TChannels outputs_;
  std::array<float*, kChannels> inputPointers_{};
  std::array<float*, kChannels> outputPointers_{};
  std::array<std::array<TBareBiquad, TChannelFilterChain::kFilterCount>, kChannels> bare_{};
};

template <class Work>
double Seconds(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EffectAgainstBareLoop(benchmark::State& state) {
  TEffectAndBareLoop bench;
  double effectSeconds = 0;
  double bareSeconds = 0;
  for (auto _ : state) {
    effectSeconds += Seconds([&] { bench.ProcessEffect(); });
    benchmark::DoNotOptimize(bench.Output());
    bareSeconds += Seconds([&] { bench.ProcessBare(); });
    benchmark::DoNotOptimize(bench.Output());
    benchmark::ClobberMemory();
  }
  const double samples = static_cast<double>(state.iterations()) * kFrames * kChannels;
  state.counters["effect_ns"] = effectSeconds / samples * 1e9;
  state.counters["bare_ns"] = bareSeconds / samples * 1e9;
  state.counters["effect/bare"] = effectSeconds / bareSeconds;
  state.SetItemsProcessed(static_cast<std::int64_t>(samples));
}

BENCHMARK(BM_EffectAgainstBareLoop)->MinTime(2);

} // namespace

BENCHMARK_MAIN();
