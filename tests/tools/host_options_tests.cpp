/*
 * Checks ParseHostOptions on whole command lines, without running the host. Accepted lines are
 * compared by the fields they fill, rejected ones by the exact message of the UsageError thrown.
 */
#include "host_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(HostOptions, TakesThreeFilesAndTheOptionsAnywhere) {
  const std::vector<std::string> plain = {"dsp.dll", "in.wav", "out.wav"};
  // Three file names alone leave the block at 576 frames, Config uncalled and one cycle.
  const HostOptions defaults = ParseHostOptions(plain);
  EXPECT_EQ(defaults.library, "dsp.dll");
  EXPECT_EQ(defaults.input, "in.wav");
  EXPECT_EQ(defaults.output, "out.wav");
  EXPECT_EQ(defaults.play.blockFrames, 576);
  EXPECT_FALSE(defaults.play.callConfig);
  EXPECT_EQ(defaults.cycles, 1);

  // Options stand before, between and after the files. The 3 and the 100 belong to their options,
  // so the three remaining words are still library, input and output in that order.
  const std::vector<std::string> all = {"--cycles", "3",      "dsp.dll",  "--block-frames",
                                        "100",      "in.wav", "--config", "out.wav"};
  const HostOptions options = ParseHostOptions(all);
  EXPECT_EQ(options.output, "out.wav");
  EXPECT_EQ(options.play.blockFrames, 100);
  EXPECT_TRUE(options.play.callConfig);
  EXPECT_EQ(options.cycles, 3);

  // With --make-clip the three files are not required.
  const std::vector<std::string> clip = {"--make-clip", "clip.wav"};
  EXPECT_EQ(ParseHostOptions(clip).clip, "clip.wav");
}

// The number cases cover zero, a negative, an empty value, trailing text as in 12x, and
// 4294967296, which is 2^32 and one more than 32 unsigned bits hold.
TEST(HostOptions, RejectsCommandLinesItCannotFollow) {
  const struct {
    std::vector<std::string> args;
    std::string reason;
  } cases[] = {
      {{}, "expected a DSP library, an input and an output file"},
      {{"a", "b"}, "expected a DSP library, an input and an output file"},
      {{"a", "b", "c", "d"}, "expected a DSP library, an input and an output file"},
      {{"a", "b", "c", "--block-frames"}, "--block-frames needs a value"},
      {{"--block-frames", "0", "a", "b", "c"}, "--block-frames needs a positive number, not '0'"},
      {{"--block-frames", "12x", "a", "b", "c"},
       "--block-frames needs a positive number, not '12x'"},
      {{"--block-frames", "4294967296", "a", "b", "c"},
       "--block-frames needs a positive number, not '4294967296'"},
      {{"--cycles", "-1", "a", "b", "c"}, "--cycles needs a positive number, not '-1'"},
      {{"--cycles", "", "a", "b", "c"}, "--cycles needs a positive number, not ''"},
      {{"--quiet", "a", "b", "c"}, "unknown option --quiet"},
      {{"--make-clip"}, "--make-clip needs a value"},
      {{"--make-clip", "clip.wav", "in.wav"}, "--make-clip takes no other files"},
  };
  for (const auto& c : cases) {
    try {
      ParseHostOptions(c.args);
      // Reached only when nothing was thrown; the failure is not fatal, so the remaining cases
      // still run.
      ADD_FAILURE() << "accepted: " << c.reason;
    } catch (const UsageError& error) {
      EXPECT_EQ(error.Message(), c.reason);
    }
  }
}

} // namespace
