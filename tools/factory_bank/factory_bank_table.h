#pragma once

// The text table the factory bank is generated from: one program per line,
// "<program number> | <name> | <normalised values>", with blank lines and '#' comments.

#include "dsp/BrovaneDMFactoryBank.h"

#include <istream>
#include <vector>

inline constexpr std::size_t kFactoryParameterCount = 17;

// Raises std::runtime_error naming the line when a row is malformed, out of order, has a name
// that leaves no room for its terminator, or a value count or value outside 0..1.
std::vector<TFactoryProgram> ReadFactoryBankTable(std::istream& table);
