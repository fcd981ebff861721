// Retuning a filter: a setting whose own coefficients are sound, beside one near the Nyquist
// frequency at a low sample rate, where the filter searches for the highest sound frequency below.

#include "dsp/DFilterMarvex.h"

#include <benchmark/benchmark.h>

namespace {

template <class TFilter>
void Retune(benchmark::State& state, float sampleRate, float gain, float lowest, float highest) {
  TFilter filter;
  filter.SetSampleRate(sampleRate);
  filter.SetFrequencyGainBandwidth(lowest, gain, 1);
  float frequency = lowest;
  for (auto _ : state) {
    frequency = frequency < highest ? frequency + 0.37f : lowest;
    filter.SetFrequency(frequency);
    benchmark::DoNotOptimize(filter.TargetCoefficients());
  }
}

void BM_RetuneHighShelfSound(benchmark::State& state) {
  Retune<TMarvexHSFilter>(state, 44100, -6, 5000, 20000);
}
void BM_RetuneHighShelfNearNyquist(benchmark::State& state) {
  // At 8000 Hz the attenuation shelf's own sets from about 12694 Hz up are not all sound.
  Retune<TMarvexHSFilter>(state, 8000, 0, 12700, 20000);
}
void BM_RetunePeakNearNyquist(benchmark::State& state) {
  Retune<TMarvexPeakFilter>(state, 8000, -6, 3970, 7000);
}

} // namespace

BENCHMARK(BM_RetuneHighShelfSound);
BENCHMARK(BM_RetuneHighShelfNearNyquist);
BENCHMARK(BM_RetunePeakNearNyquist);
BENCHMARK_MAIN();
