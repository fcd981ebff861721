#pragma once

// Writing a bank of parameter programs in the published fxb layout.

#include "dsp/BrovaneDMFactoryBank.h"

#include <cstdint>
#include <vector>

struct TBankIdentity {
  std::int32_t fxID = 0;
  std::int32_t fxVersion = 0;
};

// The whole file; reserved bytes and the bytes after each name's terminator are zero.
std::vector<std::byte> BankFileBytes(const std::vector<TFactoryProgram>& programs,
                                     const TBankIdentity& identity);
