#include "platform/rtl/fpu.h"

namespace rtl {

namespace {

constexpr std::uint16_t kPrecisionAndRounding = 0x0F00;
constexpr std::uint16_t kExtendedToNearest = 0x0300;

} // namespace

void ResetFpu() {
  const std::uint16_t word = kFpuControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word) : "memory");
}

std::uint16_t FpuControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

void LoadFpuControlWord(std::uint16_t word) {
  asm volatile("fldcw %0" : : "m"(word) : "memory");
}

std::uint16_t LoadExtendedPrecision() {
  const std::uint16_t caller = FpuControlWord();
  const auto extended =
      static_cast<std::uint16_t>((caller & ~kPrecisionAndRounding) | kExtendedToNearest);
  if (extended != caller) LoadFpuControlWord(extended);
  return caller;
}

} // namespace rtl
