// Opening the effect with an allocation failing at each point in turn: the chains are either
// all there or none, and processing never meets a half-built one. The allocation functions of
// this test program are replaced, so that a test can make the next allocations fail.

#include "brovane_fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

namespace {
// Allocations that may still succeed; negative: no limit.
long allocationsLeft = -1;
} // namespace

void* operator new(std::size_t size) {
  if (allocationsLeft == 0) throw std::bad_alloc();
  if (allocationsLeft > 0) --allocationsLeft;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

using brovane_testing::TBrovaneEffect;

TEST(BrovaneOpenFailure, AFailedOpenLeavesNoHalfBuiltChain) {
  brovane_testing::ResetControllerMap();
  bool opened = false;
  long failures = 0;
  for (long allowed = 0; !opened && allowed < 100000; ++allowed) {
    TBrovaneEffect effect;
    allocationsLeft = allowed;
    try {
      effect.Open();
    } catch (const std::bad_alloc&) {
      // Outside the effect's own handler: the host's dispatch wrapper catches these.
    }
    allocationsLeft = -1;
    const auto& chains = effect.Module().FilterChains();
    ASSERT_TRUE(chains.empty() || chains.size() == 2) << allowed;
    for (const TChannelFilterChain& chain : chains)
      for (const auto& filter : chain.Filters) ASSERT_NE(filter, nullptr) << allowed;
    const auto out = effect.ProcessConstant(0.5f, 256);
    EXPECT_EQ(out[0][0], chains.empty() ? 0.5f : 0.0f) << allowed;
    opened = chains.size() == 2 &&
             effect.Module().Programs().Items(44).DisplayName() == "Special: good sound plssss";
    if (chains.empty()) ++failures;
  }
  EXPECT_TRUE(opened);
  EXPECT_GT(failures, 0);
}

} // namespace
