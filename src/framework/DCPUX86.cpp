#include "framework/DCPUSource.h"

#include <cpuid.h>

#if !defined(__SSE2__)
#error "Both builds compile with SSE2; the SSE check below relies on it."
#endif

namespace {

class TProcessorCpuidSource final : public TCpuidSource {
public:
  bool CpuidSupported() override {
#if defined(__x86_64__)
    return true; // every 64-bit x86 processor has it
#else
    constexpr std::uint32_t kIdentificationFlag = 0x200000;
    std::uint32_t original = 0;
    std::uint32_t toggled = 0;
    // Writes the flags back with the identification bit inverted, reads them again and restores
    // the original flags.
    asm volatile("pushfl\n\t"
                 "popl %0\n\t"
                 "movl %0, %1\n\t"
                 "xorl $0x200000, %1\n\t"
                 "pushl %1\n\t"
                 "popfl\n\t"
                 "pushfl\n\t"
                 "popl %1\n\t"
                 "pushl %0\n\t"
                 "popfl"
                 : "=&r"(original), "=&r"(toggled)
                 :
                 : "cc");
    return ((original ^ toggled) & kIdentificationFlag) != 0;
#endif
  }

  bool FpuPresent() override {
    std::uint16_t status = 0x5A5A;
    asm volatile("fninit\n\t"
                 "fnstsw %0"
                 : "+m"(status)
                 :
                 : "st", "st(1)", "st(2)", "st(3)", "st(4)", "st(5)", "st(6)", "st(7)");
    if (status != 0) return false;
    std::uint16_t control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return (control & 0x103F) == 0x3F;
  }

  // EBX and EDX are no inputs of the instruction; ECX selects sub-leaf 0.
  TCpuidRegisters ExecuteCpuid(std::uint32_t leaf) override {
    TCpuidRegisters answer{};
    __cpuid_count(leaf, 0, answer.eax, answer.ebx, answer.ecx, answer.edx);
    return answer;
  }

  // The code around it is compiled with SSE2, so a process that gets here runs SSE; a system
  // that could not would fault long before, with a signal rather than an exception.
  void ExecuteSseInstruction() override {
    asm volatile("andps %%xmm0, %%xmm0" : : : "xmm0");
  }
};

} // namespace

TCpuidSource& ProcessorCpuidSource() {
  static TProcessorCpuidSource source;
  return source;
}
