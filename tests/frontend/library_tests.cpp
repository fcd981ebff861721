// The shipped library run by the stand-in Winamp host over a generated sine: what comes out is
// the equaliser's fade-in, its nearly flat program 0 and the soft clipper's small-signal gain.

#include "platform/os/path_text.h"
#include "run_process.h"
#include "test_wav.h"
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::uint32_t kRate = 44100;
constexpr std::size_t kFrames = kRate;
constexpr double kAmplitude =
    8192.0; // a quarter of full scale, well inside the clipper's linear part

// A 1 kHz sine, the same on both channels.
std::vector<std::int32_t> StereoSine() {
  std::vector<std::int32_t> samples;
  for (std::size_t m = 0; m < kFrames; ++m) {
    const double x = kAmplitude * std::sin(2 * std::numbers::pi * 1000.0 * m / kRate);
    samples.insert(samples.end(), 2, static_cast<std::int32_t>(std::lrint(x)));
  }
  return samples;
}

std::vector<std::int16_t> Samples(const WavFile& wav) {
  std::vector<std::int16_t> samples(wav.data.size() / 2);
  for (std::size_t k = 0; k < samples.size(); ++k)
    samples[k] = static_cast<std::int16_t>(wav.data[2 * k] | (wav.data[2 * k + 1] << 8));
  return samples;
}

// Of one channel, over frames first..last-1.
double Rms(const std::vector<std::int16_t>& samples, int channel, std::size_t first,
           std::size_t last) {
  double sum = 0;
  for (std::size_t m = first; m < last; ++m) {
    const double x = samples[2 * m + static_cast<std::size_t>(channel)];
    sum += x * x;
  }
  return std::sqrt(sum / static_cast<double>(last - first));
}

// A folder of its own, emptied, for one test's files.
fs::path TestDir(const fs::path& name) {
  const fs::path dir = fs::path(TEST_FILES_DIR) / name;
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Runs the host program at `host` over dir/in.wav into dir/out.wav; answers its error output.
std::string RunHost(const fs::path& host, const fs::path& dir) {
  const int exitCode = RunProcess(
      {host.string(), BROVANE_LIBRARY, (dir / "in.wav").string(), (dir / "out.wav").string()},
      dir / "stdout.txt", dir / "stderr.txt");
  const std::vector<std::uint8_t> errors = ReadBytes(dir / "stderr.txt");
  EXPECT_EQ(exitCode, 0);
  return {errors.begin(), errors.end()};
}

TEST(ShippedLibrary, EqualisesWhatTheHostPlaysThroughIt) {
  const fs::path dir = TestDir("EqualisesWhatTheHostPlaysThroughIt");
  WriteBytes(dir / "in.wav", PcmWav(16, 2, kRate, EncodeSamples(StereoSine(), 16)));
  // Quit writes the current program next to the host's executable.
  const fs::path programFile = fs::path(WADSP_HOST_PROGRAM).parent_path() / "brovane.fxp";
  fs::remove(programFile);

  const std::string errors = RunHost(WADSP_HOST_PROGRAM, dir);
  ASSERT_TRUE(fs::exists(dir / "out.wav")) << errors;

  const WavFile out = ParseWav(ReadBytes(dir / "out.wav"));
  ASSERT_EQ(out.format.bitsPerSample, 16);
  ASSERT_EQ(out.FrameCount(), kFrames);
  const std::vector<std::int16_t> samples = Samples(out);
  const double inputRms = kAmplitude / std::numbers::sqrt2;
  for (const int channel : {0, 1}) {
    SCOPED_TRACE(channel);
    // The effect's gain starts at 0 after it opens and rises towards 1.
    EXPECT_LE(std::abs(samples[static_cast<std::size_t>(channel)]), 1);
    EXPECT_LT(Rms(samples, channel, 0, 44), 0.25 * inputRms);
    // Program 0 is nearly flat: the clipper's 0.95 is what remains.
    EXPECT_NEAR(Rms(samples, channel, kFrames / 2, kFrames) / inputRms, 0.95, 0.01);
  }
  EXPECT_TRUE(fs::exists(programFile));
}

TEST(ShippedLibrary, WritesTheProgramFileIntoAFolderOfAnyName) {
  // The host program in a folder whose name is not plain ASCII, as Winamp may be installed.
  const fs::path dir = TestDir(u8"W\u00efnamp \u00c5\u00df \u03a9");
  const fs::path host = dir / fs::path(WADSP_HOST_PROGRAM).filename();
  fs::copy_file(WADSP_HOST_PROGRAM, host);
  WriteBytes(dir / "in.wav", PcmWav(16, 2, kRate, EncodeSamples(StereoSine(), 16)));

  const std::string errors = RunHost(host, dir);
  EXPECT_TRUE(fs::exists(dir / "out.wav")) << errors;
  ASSERT_TRUE(fs::exists(dir / "brovane.fxp")) << errors;
  EXPECT_EQ(fs::file_size(dir / "brovane.fxp"), 124u);
}

} // namespace
