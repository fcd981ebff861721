#include "platform/rtl/fpu.h"

namespace rtl {

void ResetFpu() {
  const std::uint16_t word = kFpuControlWord;
  asm volatile("fnclex\n\tfldcw %0" : : "m"(word));
}

std::uint16_t FpuControlWord() {
  std::uint16_t word = 0;
  asm volatile("fnstcw %0" : "=m"(word));
  return word;
}

} // namespace rtl
