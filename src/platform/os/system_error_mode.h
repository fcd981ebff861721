#pragma once

#include <cstdint>

namespace os {

// The process's system error mode: which failures the system reports in boxes of its own.
inline constexpr std::uint32_t kFailCriticalErrors = 0x1;
inline constexpr std::uint32_t kNoGpFaultErrorBox = 0x2;
inline constexpr std::uint32_t kNoAlignmentFaultExcept = 0x4;

// Sets the mode and answers the one it replaces.
std::uint32_t SetSystemErrorMode(std::uint32_t mode);

} // namespace os
