#pragma once

// Reading the effect's factory bank, an embedded bank file in the published fxb layout.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The embedded bank; resource names are found without regard to case.
inline constexpr std::string_view kFactoryBankResourceName = "BrovBank";

struct TFactoryProgram {
  std::string name;
  // Normalised (0..1) in parameter order.
  std::vector<float> values;
};

// The programs of a bank, in bank order. Only the program count, the parameter counts, the names
// and the values are read; magics, versions and IDs are not compared with anything. Raises
// rtl::Exception when the data does not hold what its counts promise or a value is not finite;
// bytes after the last program are ignored.
std::vector<TFactoryProgram> ReadFactoryBank(std::span<const std::byte> bank);
