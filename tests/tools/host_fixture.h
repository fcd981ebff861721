#pragma once

// Runs the host program over generated WAV files, each test in a folder of its own.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct Stream {
  int bits;
  int channels;
  std::uint32_t rate;
  std::size_t frames;
};

// Spread over the whole range of the width, with its most negative and most positive values.
std::vector<std::int32_t> TestSamples(std::size_t count, int bits);
// What the test library makes of them.
std::vector<std::int32_t> Negated(std::vector<std::int32_t> samples, int bits);

struct HostRun {
  int exitCode;
  std::vector<std::string> log; // the test library's lines on stdout
  std::string errors;
};

class WadspHost : public ::testing::Test {
protected:
  void SetUp() override;

  const std::filesystem::path& Folder() const { return dir_; }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  // Writes the stream as in.wav and answers the samples in it.
  std::vector<std::int32_t> WriteInput(const Stream& stream) const;
  std::vector<std::uint8_t> NegatedOutput(const Stream& stream,
                                          const std::vector<std::int32_t>& input) const;

  HostRun Run(const std::vector<std::string>& args) const;
  // Runs the host through `launcher`, a command that runs another (as another user).
  HostRun Run(const std::vector<std::string>& launcher, const std::vector<std::string>& args) const;
  // The host's command line with `args`.
  static std::vector<std::string> Command(const std::vector<std::string>& args);
  // The test library's lines, or the host's messages.
  HostRun Outcome(int exitCode) const;

private:
  std::filesystem::path dir_;
};
