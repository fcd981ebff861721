// Two chains over two channels at once: lane 0 of every register holds the first chain's
// value, lane 1 the second's. Every operation is the reference's own, in the same order and
// precision (doubles holding single-precision coefficients and gains), so the results agree
// bit for bit.
//
// Settled blocks run in chunks without the reference's test for a state that is not finite:
// such a state stays not finite for the rest of the chunk, so a test at the chunk's end tells
// whether the chunk must run again with the test on every sample.

#include "dsp/BrovaneDMKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr std::size_t kFilters = TChannelFilterChain::kFilterCount;
constexpr std::size_t kTerms = 5;
constexpr std::int32_t kChunk = 64;

struct TPairFilters {
  __m128d c[kFilters][kTerms]; // coefficients in use
  __m128d t[kFilters][kTerms]; // the block's targets
  __m128d s1[kFilters];
  __m128d s2[kFilters];
};

// What changes from sample to sample once the coefficients have settled.
struct TPairVoice {
  __m128d s1[kFilters];
  __m128d s2[kFilters];
  __m128d gain;
  __m128i seeds; // in 32-bit lanes 0 and 2
};

inline __m128d RoundToSingle(__m128d v) {
  return _mm_cvtps_pd(_mm_cvtpd_ps(v));
}

inline __m128d Pair(double first, double second) {
  return _mm_set_pd(second, first);
}

inline double Lane0(__m128d v) {
  return _mm_cvtsd_f64(v);
}

inline double Lane1(__m128d v) {
  return _mm_cvtsd_f64(_mm_unpackhi_pd(v, v));
}

// All ones in the lanes that hold a finite value: x - x is 0 for those, not a number otherwise.
inline __m128d FiniteLanes(__m128d v) {
  return _mm_cmpeq_pd(_mm_sub_pd(v, v), _mm_setzero_pd());
}

inline bool SameBits(__m128d a, __m128d b) {
  return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_castpd_si128(a), _mm_castpd_si128(b))) == 0xFFFF;
}

class TPairNoise {
public:
  TPairNoise(std::uint32_t first, std::uint32_t second)
      : seeds_(_mm_set_epi32(0, static_cast<std::int32_t>(second), 0,
                             static_cast<std::int32_t>(first))) {}
  explicit TPairNoise(__m128i seeds) : seeds_(seeds) {}

  __m128d Next() {
    const __m128i multiplier = _mm_set_epi32(0, TTinyNoise::kMultiplier, 0, TTinyNoise::kMultiplier);
    const __m128i one = _mm_set_epi32(0, 1, 0, 1);
    // The low 32 bits of each product are the product modulo 2^32.
    seeds_ = _mm_add_epi32(_mm_mul_epu32(seeds_, multiplier), one);
    const __m128d drawn = _mm_cvtepi32_pd(_mm_shuffle_epi32(seeds_, _MM_SHUFFLE(3, 1, 2, 0)));
    return _mm_mul_pd(drawn, _mm_set1_pd(TTinyNoise::kScale));
  }
  __m128i Seeds() const { return seeds_; }
  std::uint32_t Second() const {
    return static_cast<std::uint32_t>(
        _mm_cvtsi128_si32(_mm_shuffle_epi32(seeds_, _MM_SHUFFLE(2, 2, 2, 2))));
  }

private:
  __m128i seeds_;
};

inline __m128d Load(const float* first, const float* second, std::int32_t j) {
  return _mm_cvtps_pd(_mm_unpacklo_ps(_mm_load_ss(first + j), _mm_load_ss(second + j)));
}

inline void Store(float* first, float* second, std::int32_t j, __m128d v) {
  const __m128 single = _mm_cvtpd_ps(v);
  _mm_store_ss(first + j, single);
  _mm_store_ss(second + j, _mm_shuffle_ps(single, single, _MM_SHUFFLE(1, 1, 1, 1)));
}

inline __m128d GlideGain(__m128d gain, __m128d target) {
  return RoundToSingle(_mm_add_pd(_mm_mul_pd(_mm_set1_pd(kGainTargetWeight), target),
                                  _mm_mul_pd(_mm_set1_pd(kGainWeight), gain)));
}

// The seven biquad steps; with kChecked a state that is not finite starts again from zero.
template <bool kChecked>
inline __m128d RunFilters(const __m128d (&c)[kFilters][kTerms], __m128d (&s1)[kFilters],
                          __m128d (&s2)[kFilters], __m128d x) {
#pragma GCC unroll 7
  for (std::size_t k = 0; k < kFilters; ++k) {
    const __m128d y = _mm_add_pd(_mm_mul_pd(c[k][0], x), s1[k]);
    s1[k] = _mm_add_pd(_mm_add_pd(_mm_mul_pd(c[k][1], x), _mm_mul_pd(c[k][3], y)), s2[k]);
    s2[k] = _mm_add_pd(_mm_mul_pd(c[k][2], x), _mm_mul_pd(c[k][4], y));
    if (kChecked) {
      const __m128d finite = _mm_and_pd(FiniteLanes(s1[k]), FiniteLanes(s2[k]));
      s1[k] = _mm_and_pd(s1[k], finite);
      s2[k] = _mm_and_pd(s2[k], finite);
    }
    x = y;
  }
  return x;
}

// One glide step of every coefficient; answers whether all of them have reached the targets.
bool GlideCoefficients(TPairFilters& f) {
  const __m128d targetWeight = _mm_set1_pd(0.9999);
  const __m128d weight = _mm_set1_pd(0.0001);
  bool reached = true;
  for (std::size_t k = 0; k < kFilters; ++k)
    for (std::size_t i = 0; i < kTerms; ++i) {
      f.c[k][i] = RoundToSingle(
          _mm_add_pd(_mm_mul_pd(targetWeight, f.t[k][i]), _mm_mul_pd(weight, f.c[k][i])));
      reached = reached && SameBits(f.c[k][i], f.t[k][i]);
    }
  return reached;
}

class TPairRun {
public:
  TPairRun(TChannelFilterChain& first, TChannelFilterChain& second, std::int32_t frames,
           TTinyNoise& noise);

  void Process(const float* in0, const float* in1, float* out0, float* out1, std::int32_t frames);
  // Hands the coefficients, states, gains and the noise back.
  void Finish();

private:
  // One sample with the reference's test of the states, and with the glide unless settled.
  void ExactSample(const float* in0, const float* in1, float* out0, float* out1, std::int32_t j);
  template <bool kGainGlides>
  void FastChunk(const float* in0, const float* in1, float* out0, float* out1, std::int32_t count);
  bool StatesFinite() const;
  void SaveVoice(TPairVoice& voice) const;
  void RestoreVoice(const TPairVoice& voice);

  TChannelFilterChain* chains_[2];
  TIIRFilter::TBlockRun runs_[2][kFilters];
  TTinyNoise& noise_;
  TPairFilters f_;
  TPairNoise pairNoise_;
  __m128d gain_;
  __m128d target_;
  bool settled_;
};

TPairRun::TPairRun(TChannelFilterChain& first, TChannelFilterChain& second, std::int32_t frames,
                   TTinyNoise& noise)
    : chains_{&first, &second}, noise_(noise),
      // The second chain draws after the first has drawn the whole block.
      pairNoise_(noise.Seed(), TTinyNoise::Advanced(noise.Seed(), static_cast<std::uint64_t>(frames))) {
  settled_ = true;
  for (std::size_t ch = 0; ch < 2; ++ch)
    for (std::size_t k = 0; k < kFilters; ++k) {
      runs_[ch][k] = chains_[ch]->Filters[k]->BeginBlock();
      settled_ = settled_ && runs_[ch][k].settled;
    }
  for (std::size_t k = 0; k < kFilters; ++k) {
    const TIIRFilter::TBlockRun& a = runs_[0][k];
    const TIIRFilter::TBlockRun& b = runs_[1][k];
    for (std::size_t i = 0; i < kTerms; ++i) {
      f_.c[k][i] = Pair(a.coefficients[i], b.coefficients[i]);
      f_.t[k][i] = Pair(a.targets[i], b.targets[i]);
    }
    f_.s1[k] = Pair(a.state[0], b.state[0]);
    f_.s2[k] = Pair(a.state[1], b.state[1]);
  }
  // A glide that is not finite would stay so; it starts again from silence.
  const auto startGain = [](float gain) { return std::isfinite(gain) ? gain : 0.0f; };
  gain_ = Pair(startGain(first.Gain), startGain(second.Gain));
  target_ = Pair(first.GainTarget.load(std::memory_order_relaxed),
                 second.GainTarget.load(std::memory_order_relaxed));
}

void TPairRun::Finish() {
  for (std::size_t k = 0; k < kFilters; ++k) {
    for (std::size_t ch = 0; ch < 2; ++ch) {
      TIIRFilter::TBlockRun& run = runs_[ch][k];
      const auto lane = ch == 0 ? Lane0 : Lane1;
      for (std::size_t i = 0; i < kTerms; ++i)
        run.coefficients[i] = static_cast<float>(lane(f_.c[k][i]));
      run.state = {lane(f_.s1[k]), lane(f_.s2[k])};
      chains_[ch]->Filters[k]->EndBlock(run);
    }
  }
  chains_[0]->Gain = static_cast<float>(Lane0(gain_));
  chains_[1]->Gain = static_cast<float>(Lane1(gain_));
  noise_ = TTinyNoise(pairNoise_.Second());
}

void TPairRun::Process(const float* in0, const float* in1, float* out0, float* out1,
                       std::int32_t frames) {
  std::int32_t j = 0;
  while (j < frames) {
    if (!settled_) {
      ExactSample(in0, in1, out0, out1, j++);
      continue;
    }
    const std::int32_t count = std::min(kChunk, frames - j);
    // The outputs may overwrite the inputs: a chunk that must run again reads these.
    float chunk0[kChunk], chunk1[kChunk];
    std::memcpy(chunk0, in0 + j, sizeof(float) * static_cast<std::size_t>(count));
    std::memcpy(chunk1, in1 + j, sizeof(float) * static_cast<std::size_t>(count));
    TPairVoice before;
    SaveVoice(before);
    // A gain that a glide step leaves as it is stays so.
    if (SameBits(GlideGain(gain_, target_), gain_))
      FastChunk<false>(chunk0, chunk1, out0 + j, out1 + j, count);
    else
      FastChunk<true>(chunk0, chunk1, out0 + j, out1 + j, count);
    if (!StatesFinite()) {
      RestoreVoice(before);
      for (std::int32_t n = 0; n < count; ++n) ExactSample(chunk0, chunk1, out0 + j, out1 + j, n);
    }
    j += count;
  }
}

void TPairRun::ExactSample(const float* in0, const float* in1, float* out0, float* out1,
                           std::int32_t j) {
  const __m128d x = _mm_add_pd(pairNoise_.Next(), Load(in0, in1, j));
  const __m128d y = RunFilters<true>(f_.c, f_.s1, f_.s2, x);
  if (!settled_) settled_ = GlideCoefficients(f_);
  Store(out0, out1, j, _mm_mul_pd(y, gain_));
  gain_ = GlideGain(gain_, target_);
}

template <bool kGainGlides>
void TPairRun::FastChunk(const float* in0, const float* in1, float* out0, float* out1,
                         std::int32_t count) {
  // Locals, which the stores of the outputs cannot reach: they stay in registers.
  __m128d s1[kFilters], s2[kFilters];
  std::copy(std::begin(f_.s1), std::end(f_.s1), s1);
  std::copy(std::begin(f_.s2), std::end(f_.s2), s2);
  TPairNoise noise = pairNoise_;
  __m128d gain = gain_;
  const __m128d target = target_;
  for (std::int32_t j = 0; j < count; ++j) {
    const __m128d x = _mm_add_pd(noise.Next(), Load(in0, in1, j));
    const __m128d y = RunFilters<false>(f_.c, s1, s2, x);
    Store(out0, out1, j, _mm_mul_pd(y, gain));
    if (kGainGlides) gain = GlideGain(gain, target);
  }
  std::copy(std::begin(s1), std::end(s1), f_.s1);
  std::copy(std::begin(s2), std::end(s2), f_.s2);
  pairNoise_ = noise;
  gain_ = gain;
}

bool TPairRun::StatesFinite() const {
  __m128d finite = _mm_castsi128_pd(_mm_set1_epi32(-1));
  for (std::size_t k = 0; k < kFilters; ++k)
    finite = _mm_and_pd(finite, _mm_and_pd(FiniteLanes(f_.s1[k]), FiniteLanes(f_.s2[k])));
  return _mm_movemask_pd(finite) == 3;
}

void TPairRun::SaveVoice(TPairVoice& voice) const {
  std::copy(std::begin(f_.s1), std::end(f_.s1), voice.s1);
  std::copy(std::begin(f_.s2), std::end(f_.s2), voice.s2);
  voice.gain = gain_;
  voice.seeds = pairNoise_.Seeds();
}

void TPairRun::RestoreVoice(const TPairVoice& voice) {
  std::copy(std::begin(voice.s1), std::end(voice.s1), f_.s1);
  std::copy(std::begin(voice.s2), std::end(voice.s2), f_.s2);
  gain_ = voice.gain;
  pairNoise_ = TPairNoise(voice.seeds);
}

} // namespace

void ProcessChainPair(TChannelFilterChain& first, TChannelFilterChain& second,
                      const float* firstInput, const float* secondInput, float* firstOutput,
                      float* secondOutput, std::int32_t frames, TTinyNoise& noise) {
  TPairRun run(first, second, frames, noise);
  run.Process(firstInput, secondInput, firstOutput, secondOutput, frames);
  run.Finish();
}

bool ChannelsApart(const float* firstInput, const float* secondInput, const float* firstOutput,
                   const float* secondOutput, std::int32_t frames) {
  const auto overlap = [frames](const float* a, const float* b) {
    const auto begin = [](const float* p) { return reinterpret_cast<std::uintptr_t>(p); };
    const std::uintptr_t bytes = sizeof(float) * static_cast<std::uintptr_t>(frames);
    return begin(a) < begin(b) + bytes && begin(b) < begin(a) + bytes;
  };
  return !overlap(firstOutput, secondInput) && !overlap(firstOutput, secondOutput) &&
         !overlap(secondOutput, firstInput);
}
