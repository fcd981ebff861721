#pragma once

#include <cstdint>

namespace os {

// Milliseconds since an arbitrary start; wraps around.
std::uint32_t ClockTicks();
void SleepMilliseconds(std::uint32_t milliseconds);

} // namespace os
