#pragma once

// The tiny noise added to every sample: the runtime's shared random seed, advanced once per
// sample and channel by the runtime's linear congruence.

#include <cstdint>

class TTinyNoise {
public:
  static constexpr std::uint32_t kMultiplier = 134775813u;
  // seed / 2^32 · 5 · 10^-16: within ±2.5 · 10^-16, far below any sample's resolution.
  static constexpr double kScale = 1.1641532182693482e-25;

  explicit TTinyNoise(std::uint32_t seed) : seed_(seed) {}

  double Next() {
    seed_ = seed_ * kMultiplier + 1u;
    return static_cast<std::int32_t>(seed_) * kScale;
  }
  std::uint32_t Seed() const { return seed_; }
  void Skip(std::uint64_t draws) { seed_ = Advanced(seed_, draws); }

  // The seed after that many draws, without drawing them one by one.
  static std::uint32_t Advanced(std::uint32_t seed, std::uint64_t draws) {
    // Composes the step x -> m x + c with itself, bit by bit of the count.
    std::uint32_t m = kMultiplier, c = 1u;
    for (; draws; draws >>= 1) {
      if (draws & 1u) seed = seed * m + c;
      c = c * m + c;
      m = m * m;
    }
    return seed;
  }

private:
  std::uint32_t seed_;
};
