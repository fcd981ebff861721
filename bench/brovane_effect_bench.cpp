// The effect's process handler through its effect record, as a host calls it: two channels in
// blocks of 576 frames, program 44 (every filter boosting or cutting), faded in.

#include "bare_loop.h"
#include "ratios.h"

#include "dsp/BrovaneDM.h"
#include "framework/DVSTOpcodes.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// Eight whole blocks of 576, so Process needs no shorter last block.
constexpr std::size_t kFrames = 4608;
constexpr std::size_t kBlock = 576;

// Keeps the effect open for as long as the object lives. Copying is deleted because two copies
// would both send effClose to the same record.
class TOpenEffect {
public:
  TOpenEffect() : module_(vcl::Create<TBrovaneDataModule>(nullptr)), effect_(module_->GetEffect()) {
    effect_->dispatcher(effect_, effOpen, 0, 0, nullptr, 0);
    effect_->dispatcher(effect_, effSetProgram, 0, 44, nullptr, 0);
  }
  ~TOpenEffect() { effect_->dispatcher(effect_, effClose, 0, 0, nullptr, 0); }
  TOpenEffect(const TOpenEffect&) = delete;
  TOpenEffect& operator=(const TOpenEffect&) = delete;

  void Process(const std::vector<std::vector<float>>& inputs,
               std::vector<std::vector<float>>& outputs) {
    for (std::size_t start = 0; start < kFrames; start += kBlock) {
      // The record's processReplacing takes plain float pointers for its inputs too, hence the
      // cast.
      std::array<float*, 2> in = {const_cast<float*>(inputs[0].data()) + start,
                                  const_cast<float*>(inputs[1].data()) + start};
      std::array<float*, 2> out = {outputs[0].data() + start, outputs[1].data() + start};
      effect_->processReplacing(effect_, in.data(), out.data(), kBlock);
    }
  }

  // Usable straight after construction, as main does, without a block having been processed.
  std::vector<bench::TChainCoefficients> Coefficients() const {
    std::vector<bench::TChainCoefficients> coefficients(2);
    for (std::size_t c = 0; c < 2; ++c)
      for (std::size_t k = 0; k < TChannelFilterChain::kFilterCount; ++k)
        coefficients[c][k] = module_->FilterChains()[c].Filters[k]->TargetCoefficients();
    return coefficients;
  }

private:
  // Must stay declared before effect_: members are initialised in this order, and effect_ is
  // fetched through module_.
  TBrovaneDataModule* module_;
  AEffect* effect_;
};

std::vector<std::vector<float>> Channels() {
  return {bench::NoiseSamples(kFrames, 1), bench::NoiseSamples(kFrames, 2)};
}

void BM_EffectProcessReplacing(benchmark::State& state) {
  TOpenEffect effect;
  const std::vector<std::vector<float>> inputs = Channels();
  std::vector<std::vector<float>> outputs = inputs;
  // Four passes, 32 blocks in all, run untimed so that the fade-in is over before the measuring
  // starts.
  for (int i = 0; i < 4; ++i) effect.Process(inputs, outputs);
  for (auto _ : state) {
    effect.Process(inputs, outputs);
    benchmark::DoNotOptimize(outputs.data());
    benchmark::ClobberMemory();
  }
  // One iteration counts 9216 items, 4608 frames on two channels, the same unit as the bare
  // loop's.
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(kFrames * 2));
}

BENCHMARK(BM_EffectProcessReplacing);

} // namespace

int main(int argc, char** argv) {
  // The temporary effect is closed at the end of this statement; only its copied coefficients
  // stay. Registration has to come before the run, which covers what is registered by then.
  bench::RegisterBareLoop(TOpenEffect().Coefficients(), Channels(), kBlock);
  return bench::RunAgainstBareLoop(argc, argv);
}
