#pragma once

// Processor detection as a pure function over a source of identification answers.

#include "framework/DCPUSource.h"
#include "platform/rtl/enum_set.h"

#include <cstdint>

enum class TCPUVendor : std::uint8_t {
  cvUnknown,
  cvAMD,
  cvCentaur,
  cvCyrix,
  cvIntel,
  cvTransmeta,
  cvNexGen,
  cvRise,
  cvUMC,
  cvNSC,
  cvSiS,
};

// Instruction-set extensions; member n travels at bit n of the set.
enum class TCPUInstruction {
  isFPU,
  isTSC,
  isCX8,
  isSEP,
  isCMOV,
  isMMX,
  isFXSR,
  isSSE,
  isSSE2,
  isSSE3,
  isMONITOR,
  isCX16,
  isX64,
  isExMMX,
  isEx3DNow,
  is3DNow,
};
using TCPUInstructions = rtl::EnumSet<TCPUInstruction>;

// What detection found; cache sizes in kilobytes.
struct TCPUDescription {
  TCPUVendor vendor = TCPUVendor::cvUnknown;
  std::uint32_t signature = 0;
  std::uint8_t effFamily = 0;
  std::uint8_t effModel = 0;
  std::uint16_t codeL1CacheSize = 0;
  std::uint16_t dataL1CacheSize = 0;
  std::uint16_t l2CacheSize = 0;
  std::uint16_t l3CacheSize = 0;
  TCPUInstructions instructions;

  bool operator==(const TCPUDescription&) const = default;
};

// Never fails: when the source raises, the description holds what was found until then.
TCPUDescription DetectCpu(TCpuidSource& source) noexcept;
