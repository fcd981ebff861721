#pragma once

// The entry point of a fuzz target: libFuzzer calls it with each input, the regression test
// with every committed one.

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
