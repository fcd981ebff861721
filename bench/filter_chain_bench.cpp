// The effect's seven-filter chain per sample through ProcessSampleGliding, beside a bare
// seven-biquad transposed-direct-form-II loop with the same coefficients on the same data.

#include "dsp/DFilterMarvex.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kBlockSize = 4096;
constexpr int kFilterCount = 7;

std::vector<double> NoiseBlock() {
  std::vector<double> block(kBlockSize);
  std::uint32_t seed = 1;
  for (double& sample : block) {
    seed = seed * 134775813u + 1;
    sample = static_cast<std::int32_t>(seed) / 2147483648.0;
  }
  return block;
}

// The effect's chain with typical settings at 44100 Hz.
std::array<std::unique_ptr<TIIRFilter>, kFilterCount> EffectChain() {
  std::array<std::unique_ptr<TIIRFilter>, kFilterCount> chain = {
      std::make_unique<TMarvexLSFilter>(),   std::make_unique<TMarvexLSFilter>(),
      std::make_unique<TMarvexHSFilter>(),   std::make_unique<TMarvexHSFilter>(),
      std::make_unique<TMarvexPeakFilter>(), std::make_unique<TMarvexPeakFilter>(),
      std::make_unique<TMarvexPeakFilter>(),
  };
  const struct {
    float frequency, gain, bandwidth;
  } settings[kFilterCount] = {{60, 6, 1},  {60, -3, 1},   {8000, 4, 0.9f}, {15000, -6, 1},
                              {400, 3, 1}, {2000, -4, 1}, {3500, 3, 1}};
  for (int k = 0; k < kFilterCount; ++k)
    chain[k]->SetFrequencyGainBandwidth(settings[k].frequency, settings[k].gain,
                                        settings[k].bandwidth);
  return chain;
}

void BM_FilterChainGliding(benchmark::State& state) {
  const std::vector<double> input = NoiseBlock();
  std::vector<double> output(kBlockSize);
  auto chain = EffectChain();
  for (auto _ : state) {
    for (int j = 0; j < kBlockSize; ++j) {
      double x = input[j];
      for (const auto& filter : chain) x = filter->ProcessSampleGliding(x);
      output[j] = x;
    }
    benchmark::DoNotOptimize(output.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBlockSize);
}

struct TBareBiquad {
  TCoefficients c;
  double s1 = 0, s2 = 0;
};

void BM_BareBiquadChain(benchmark::State& state) {
  const std::vector<double> input = NoiseBlock();
  std::vector<double> output(kBlockSize);
  std::array<TBareBiquad, kFilterCount> chain;
  const auto filters = EffectChain();
  for (int k = 0; k < kFilterCount; ++k) chain[k].c = filters[k]->TargetCoefficients();
  for (auto _ : state) {
    for (int j = 0; j < kBlockSize; ++j) {
      double x = input[j];
      for (TBareBiquad& f : chain) {
        const double y = f.c[0] * x + f.s1;
        f.s1 = f.c[1] * x + f.c[3] * y + f.s2;
        f.s2 = f.c[2] * x + f.c[4] * y;
        x = y;
      }
      output[j] = x;
    }
    benchmark::DoNotOptimize(output.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kBlockSize);
}

BENCHMARK(BM_FilterChainGliding);
BENCHMARK(BM_BareBiquadChain);

// Prints the runs as usual and remembers each one's time per iteration for the ratio.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto gliding = reporter.times.find("BM_FilterChainGliding");
  const auto bare = reporter.times.find("BM_BareBiquadChain");
  if (gliding != reporter.times.end() && bare != reporter.times.end() && bare->second > 0)
    std::printf("gliding chain / bare biquad chain: %.2f\n", gliding->second / bare->second);
  benchmark::Shutdown();
  return 0;
}
