/*
 * Gives each test a fresh folder, writes a generated WAV file there, runs the host program and
 * collects its exit code and output. SetUp must come first, since File builds its paths from the
 * folder chosen there. Run leaves stdout.txt and stderr.txt in that folder, and Outcome reads them
 * back.
 */
#include "host_fixture.h"

#include "run_process.h"
#include "test_wav.h"
#include "tool_paths.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// A line counts only once its newline arrives; carriage returns are dropped, so both line-ending
// styles compare equal.
std::vector<std::string> Lines(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  for (const std::uint8_t byte : bytes) {
    if (byte == '\n') {
      lines.push_back(line);
      line.clear();
    } else if (byte != '\r') {
      line += static_cast<char>(byte);
    }
  }
  return lines;
}

} // namespace

std::vector<std::int32_t> TestSamples(std::size_t count, int bits) {
  const std::int64_t range = std::int64_t{1} << bits;
  std::vector<std::int32_t> samples;
  // At 16 bits, k = 0 gives -32768, k = 1 is set to 32767, and k = 2 gives 81006 % 65536 - 32768 =
  // -17298.
  for (std::size_t k = 0; k < count; ++k)
    samples.push_back(static_cast<std::int32_t>(
        k == 1 ? range / 2 - 1 : static_cast<std::int64_t>(k) * 40503 % range - range / 2));
  return samples;
}

std::vector<std::int32_t> Negated(std::vector<std::int32_t> samples, int bits) {
  const std::int32_t max = (std::int32_t{1} << (bits - 1)) - 1;
  // The most negative value has no positive counterpart: at 16 bits -32768 becomes 32767, while
  // -32767 negates exactly.
  for (std::int32_t& sample : samples) sample = sample < -max ? max : -sample;
  return samples;
}

void WadspHost::SetUp() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  // Parameterized tests have slashes in their names, which would otherwise make nested folders.
  std::replace(name.begin(), name.end(), '/', '_');
  dir_ = TestFilesDir() / name;
  // Files left by an earlier run must not pass for this run's output.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
}

std::vector<std::int32_t> WadspHost::WriteInput(const Stream& stream) const {
  const auto samples = TestSamples(stream.frames * stream.channels, stream.bits);
  WriteBytes(File("in.wav"), PcmWav(stream.bits, stream.channels, stream.rate,
                                    EncodeSamples(samples, stream.bits)));
  return samples;
}

std::vector<std::uint8_t> WadspHost::NegatedOutput(const Stream& stream,
                                                   const std::vector<std::int32_t>& input) const {
  return PcmWav(stream.bits, stream.channels, stream.rate,
                EncodeSamples(Negated(input, stream.bits), stream.bits));
}

std::vector<std::string> WadspHost::Command(const std::vector<std::string>& args) {
  std::vector<std::string> command = {HostProgram().string()};
  command.insert(command.end(), args.begin(), args.end());
  return command;
}

HostRun WadspHost::Run(const std::vector<std::string>& args) const {
  return Run({}, args);
}

HostRun WadspHost::Run(const std::vector<std::string>& launcher,
                       const std::vector<std::string>& args) const {
  std::vector<std::string> command = launcher;
  // The launcher's words come first, so the host's command line becomes its arguments; an empty
  // launcher starts the host directly.
  for (std::string& arg : Command(args)) command.push_back(std::move(arg));
  return Outcome(RunProcess(command, File("stdout.txt"), File("stderr.txt")));
}

HostRun WadspHost::Outcome(int exitCode) const {
  const std::vector<std::uint8_t> errors = ReadBytes(File("stderr.txt"));
  return {exitCode, Lines(ReadBytes(File("stdout.txt"))), {errors.begin(), errors.end()}};
}
