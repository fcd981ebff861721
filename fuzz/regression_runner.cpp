// Runs a fuzz target over its seed corpus and over the inputs that once made it fail: each must
// pass through without a crash or a sanitizer report.

#include "fuzz_target.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> InputsIn(const fs::path& folder) {
  std::vector<fs::path> inputs;
  if (!fs::is_directory(folder)) return inputs;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) inputs.push_back(entry.path());
  return inputs;
}

void RunAll(const fs::path& folder) {
  const auto inputs = InputsIn(folder);
  for (const auto& input : inputs) {
    SCOPED_TRACE(input.string());
    std::ifstream file(input, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                          std::istreambuf_iterator<char>()};
    EXPECT_EQ(LLVMFuzzerTestOneInput(bytes.data(), bytes.size()), 0);
  }
}

TEST(FuzzInputs, SeedCorpusPasses) {
  ASSERT_FALSE(InputsIn(FUZZ_CORPUS_DIR).empty()) << "no seeds in " << FUZZ_CORPUS_DIR;
  RunAll(FUZZ_CORPUS_DIR);
}

TEST(FuzzInputs, InputsThatOnceFailedPass) {
  RunAll(FUZZ_REGRESSIONS_DIR);
}

} // namespace
