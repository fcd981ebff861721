// Steady playback allocates nothing: once a block of a shape has passed, more blocks of that
// shape or a smaller one go through the sample path, the host component and the equaliser
// without a heap allocation. The allocation functions of this test program are replaced, to
// count them and to make one fail.

#include "FrontendTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

namespace {
std::atomic<long> allocations{0};
// The allocation with this count fails; negative: none.
std::atomic<long> failingAllocation{-1};
} // namespace

// Not inlined: the optimiser would otherwise see malloc's memory reach operator delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
  if (++allocations == failingAllocation) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace {

struct TShape {
  std::int32_t bits, channels, frames;
};

class SteadyState : public FrontendTest, public ::testing::WithParamInterface<TShape> {
protected:
  // Blocks of music-like samples, of the largest shape first, then of the one under test.
  long AllocationsOverBlocks(const TShape& shape, int blocks) {
    std::vector<std::uint8_t> block(static_cast<std::size_t>(shape.frames * shape.channels) *
                                    static_cast<std::size_t>(shape.bits / 8));
    std::uint32_t seed = 7;
    const long before = allocations.load();
    for (int b = 0; b < blocks; ++b) {
      for (std::uint8_t& byte : block)
        byte = static_cast<std::uint8_t>((seed = seed * 69069u + 1) >> 24);
      Module().ModifySamples(&Module(), block.data(), shape.frames, shape.bits, shape.channels,
                             44100);
    }
    return allocations.load() - before;
  }
};

TEST_P(SteadyState, BlocksAllocateNothing) {
  Init();
  // The first blocks may grow the work buffers and the host's pointer arrays.
  AllocationsOverBlocks({24, 6, 4096}, 2);
  EXPECT_EQ(AllocationsOverBlocks(GetParam(), 50), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SteadyState,
                         ::testing::Values(TShape{16, 2, 576}, TShape{8, 2, 576},
                                           TShape{24, 2, 576}, TShape{16, 1, 576},
                                           TShape{16, 6, 4096}, TShape{16, 2, 1}),
                         [](const auto& shape) {
                           return std::to_string(shape.param.bits) + "Bits" +
                                  std::to_string(shape.param.channels) + "Channels" +
                                  std::to_string(shape.param.frames) + "Frames";
                         });

// Buffers that could not grow all the way are grown again by the next block, not written past.
TEST_F(FrontendTest, ABlockWhoseBuffersCannotGrowLeavesTheNextOneToGrowThem) {
  Init();
  std::vector<std::int16_t> small(2 * 576, 8192);
  Module().ModifySamples(&Module(), small.data(), 576, 16, 2, 44100);
  const std::vector<std::int16_t> input(2 * 4096, 8192);
  std::vector<std::int16_t> large = input;
  // The second buffer's growth.
  failingAllocation = allocations + 2;
  EXPECT_EQ(Module().ModifySamples(&Module(), large.data(), 4096, 16, 2, 44100), 4096);
  failingAllocation = -1;
  large = input;
  EXPECT_EQ(Module().ModifySamples(&Module(), large.data(), 4096, 16, 2, 44100), 4096);
  // Faded in and nearly flat: the clipper's 0.95 is what remains of 0.25.
  EXPECT_NEAR(large.back(), 0.95 * 8192, 100);
}

} // namespace
