// Steady playback allocates nothing: once a block of a shape has passed, more blocks of that
// shape or a smaller one go through the sample path, the host component and the equaliser
// without a heap allocation. The allocation functions of this test program are replaced to count.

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
} // namespace

void* operator new(std::size_t size) {
  ++allocations;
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

} // namespace
