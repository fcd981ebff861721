/*
 * Runs DetectCpu once in the constructor and keeps the resulting description; the getters only
 * read that copy, so calling them costs no further processor query.
 */
#pragma once

// The processor a module runs on, detected once when the object is created.

#include "framework/DCPUDetect.h"
#include "framework/DCPUSource.h"

#include <cstdint>

class TCPU {
public:
  TCPU() : TCPU(ProcessorCpuidSource()) {}
  // The source is used only during construction and no reference to it is kept, so it need not
  // outlive this call.
  explicit TCPU(TCpuidSource& source) : description_(DetectCpu(source)) {}

  TCPUVendor Vendor() const { return description_.vendor; }
  std::uint32_t Signature() const { return description_.signature; }
  std::uint8_t EffFamily() const { return description_.effFamily; }
  std::uint8_t EffModel() const { return description_.effModel; }
  std::uint16_t CodeL1CacheSize() const { return description_.codeL1CacheSize; }
  std::uint16_t DataL1CacheSize() const { return description_.dataL1CacheSize; }
  std::uint16_t L2CacheSize() const { return description_.l2CacheSize; }
  std::uint16_t L3CacheSize() const { return description_.l3CacheSize; }
  TCPUInstructions Instructions() const { return description_.instructions; }

private:
  TCPUDescription description_;
};
