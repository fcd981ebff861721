#pragma once

// Where processor detection gets its answers, so that the detection runs over a fake processor in
// tests and over the real one in the product.

#include <cstdint>

struct TCpuidRegisters {
  std::uint32_t eax;
  std::uint32_t ebx;
  std::uint32_t ecx;
  std::uint32_t edx;
};

class TCpuidSource {
public:
  virtual ~TCpuidSource() = default;

  // Whether bit 21 of the processor flags can be toggled, the mark of the identification
  // instruction.
  virtual bool CpuidSupported() = 0;
  // The floating-point unit test for processors without the identification instruction.
  virtual bool FpuPresent() = 0;
  // The identification instruction with EAX = leaf and EBX, ECX, EDX = 0.
  virtual TCpuidRegisters ExecuteCpuid(std::uint32_t leaf) = 0;
  // One SSE instruction; raises when the system cannot run it.
  virtual void ExecuteSseInstruction() = 0;
};

// The processor this code runs on.
TCpuidSource& ProcessorCpuidSource();
