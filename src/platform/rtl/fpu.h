#pragma once

#include <cstdint>

namespace rtl {

// x87 control word: every exception masked, 64-bit precision, round to nearest.
inline constexpr std::uint16_t kFpuControlWord = 0x133F;

// Clears pending x87 exception flags and loads kFpuControlWord (left loaded).
void ResetFpu();

std::uint16_t FpuControlWord();

} // namespace rtl
