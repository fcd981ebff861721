#pragma once

// The effect's per-channel chain: seven equaliser filters in processing order and the output
// gain that carries the phase sign and glides towards its target.

#include "dsp/DFilter.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

struct TChannelFilterChain {
  // The filters' positions in the chain.
  static constexpr std::size_t kLowBoost = 0;     // TMarvexLSFilter
  static constexpr std::size_t kLowCut = 1;       // TMarvexLSFilter
  static constexpr std::size_t kHighBoost = 2;    // TMarvexHSFilter, with the bandwidth control
  static constexpr std::size_t kHighCut = 3;      // TMarvexHSFilter, the attenuation
  static constexpr std::size_t kLowMidBoost = 4;  // TMarvexPeakFilter
  static constexpr std::size_t kMidCut = 5;       // TMarvexPeakFilter
  static constexpr std::size_t kHighMidBoost = 6; // TMarvexPeakFilter
  static constexpr std::size_t kFilterCount = 7;

  std::array<std::unique_ptr<TIIRFilter>, kFilterCount> Filters;
  // +1 normal, -1 inverted phase; set on the thread that changes the phase switch.
  std::atomic<float> GainTarget{1.0f};
  // The gain in use; the processing thread's own.
  float Gain = 0;
};

// Complete chains of new filters at 20 Hz, 0 dB and one octave, each with gain target 1 and
// gain 0, so that the sound fades in. A failure leaves nothing behind.
std::vector<TChannelFilterChain> CreateFilterChains(std::size_t count);
