#pragma once

// A filter's target coefficients, written by the thread that changes its settings and read by
// the audio thread without a lock. A sequence count tells the reader whether it saw one whole
// set: odd while a set is being written, advanced by two for every set.

#include "dsp/DFilterCoefficients.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

class TPublishedCoefficients {
public:
  // One writer at a time.
  void Publish(const TCoefficients& coefficients) {
    const std::uint32_t sequence = sequence_.load(std::memory_order_relaxed);
    sequence_.store(sequence + 1, std::memory_order_relaxed);
    // Release on each value: a reader that sees one of them sees the odd count before it.
    for (std::size_t i = 0; i < values_.size(); ++i)
      values_[i].store(coefficients[i], std::memory_order_release);
    sequence_.store(sequence + 2, std::memory_order_release);
  }

  // The last whole set and its sequence count; false while a set is being written, which a
  // reader on the audio thread does not wait for.
  bool TryRead(TCoefficients& coefficients, std::uint32_t& sequence) const {
    sequence = sequence_.load(std::memory_order_acquire);
    if (sequence & 1u) return false;
    // Acquire on each value keeps the second look at the count after them (and costs nothing
    // more than a plain load on x86).
    for (std::size_t i = 0; i < values_.size(); ++i)
      coefficients[i] = values_[i].load(std::memory_order_acquire);
    return sequence_.load(std::memory_order_relaxed) == sequence;
  }

  // The writer's own view (or anyone's while no set is being written).
  TCoefficients Load() const {
    TCoefficients coefficients;
    for (std::size_t i = 0; i < values_.size(); ++i)
      coefficients[i] = values_[i].load(std::memory_order_relaxed);
    return coefficients;
  }

  std::uint32_t Sequence() const { return sequence_.load(std::memory_order_acquire); }

private:
  std::array<std::atomic<float>, 5> values_{};
  std::atomic<std::uint32_t> sequence_{0};
};
