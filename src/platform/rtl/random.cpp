#include "platform/rtl/random.h"

#include "platform/os/clock.h"

#include <atomic>

namespace rtl {
namespace {
std::atomic<std::uint32_t> seed{0};
}

std::uint32_t RandSeed() {
  return seed.load(std::memory_order_relaxed);
}

void SetRandSeed(std::uint32_t value) {
  seed.store(value, std::memory_order_relaxed);
}

void Randomize() {
  SetRandSeed(os::ClockTicks());
}

std::uint32_t NextRandSeed() {
  const std::uint32_t next = RandSeed() * 134775813u + 1u;
  SetRandSeed(next);
  return next;
}

} // namespace rtl
