#pragma once

#include <cstdint>

namespace rtl {

// The process-wide 32-bit random seed shared by every user of the runtime's generator.
// Relaxed atomics: threads share it without a lock and without a data race.
std::uint32_t RandSeed();
void SetRandSeed(std::uint32_t seed);

// Seeds the generator from the clock.
void Randomize();

// Advances the seed by the runtime's linear congruence and answers the new seed.
std::uint32_t NextRandSeed();

} // namespace rtl
