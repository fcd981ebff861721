/*
 * Synthesises a short stereo clip and wraps it in a WAV header. The samples are mixed as doubles
 * without regard to level, then scaled by the loudest one; the file is built whole in memory
 * before it is written. The noise starts from a fixed state on each call, so it repeats exactly.
 */
#include "test_clip.h"

#include "output_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <string>

namespace {

constexpr std::size_t kFrames = std::size_t{kClipRate} * kClipSeconds;
constexpr double kBeat = 0.5; // seconds
constexpr double kPeak = 0.5; // of full scale

// Semitones above A 220 Hz: C major, A minor, F major, G major, two seconds each.
constexpr std::array<std::array<int, 3>, 4> kChords{
    {{3, 7, 10}, {0, 3, 7}, {-4, 0, 3}, {-2, 2, 5}}};

// Twelve semitones double the frequency: 3 gives about 261.6 Hz, and -12 gives 110 Hz.
double NoteFrequency(int semitones) {
  return 220.0 * std::exp2(semitones / 12.0);
}

// A tone with a few harmonics that fades after its onset.
double Pluck(double frequency, double sinceOnset) {
  double sum = 0;
  for (int harmonic = 1; harmonic <= 4; ++harmonic)
    sum += std::sin(2 * std::numbers::pi * frequency * harmonic * sinceOnset) / harmonic;
  // After half a second, one beat, the tone is down to e^-2, about 14 %.
  return sum * std::exp(-4.0 * sinceOnset);
}

// A fixed sequence of numbers in -1..1 (a linear congruential generator), the same everywhere.
class Noise {
public:
  double Next() {
    state_ = state_ * 1664525u + 1013904223u;
    // The top 24 bits, 0 to 2^24 - 1, become 0 to just under 2, then -1 to just under 1.
    return static_cast<double>(state_ >> 8) / (1 << 23) - 1.0;
  }

private:
  std::uint32_t state_ = 0x2545F491u;
};

// Lowest byte first: 44100 (0xAC44) with count 4 gives 44 AC 00 00.
void AppendLittleEndian(std::string& bytes, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
}

} // namespace

std::vector<std::int16_t> TestClipSamples() {
  std::vector<double> mix(2 * kFrames);
  Noise noise;
  for (std::size_t m = 0; m < kFrames; ++m) {
    const double t = static_cast<double>(m) / kClipRate;
    // At t = 5.3 s the index is 2, the third chord.
    const std::array<int, 3>& chord = kChords[static_cast<std::size_t>(t / 2.0) % kChords.size()];
    const double sinceBeat = std::fmod(t, kBeat);
    const double sinceEighth = std::fmod(t, kBeat / 2);
    double left = 0.0, right = 0.0;
    for (std::size_t n = 0; n < chord.size(); ++n) {
      const double tone = Pluck(NoteFrequency(chord[n]), sinceBeat);
      // The notes spread across the stereo image: left weights are 1.0, 0.7, 0.4 and right ones
      // 0.4, 0.7, 1.0.
      left += tone * (1.0 - 0.3 * static_cast<double>(n));
      right += tone * (0.4 + 0.3 * static_cast<double>(n));
    }
    // The chord's first note, two octaves down.
    const double bass = 1.5 * Pluck(NoteFrequency(chord[0] - 24), sinceBeat);
    const double hat = 0.6 * noise.Next() * std::exp(-120.0 * sinceEighth);
    mix[2 * m] = left + bass + 0.8 * hat;
    mix[2 * m + 1] = right + bass + hat;
  }
  // The peak is known only once everything is mixed, hence the second pass; the loudest sample
  // lands near 16384.
  double peak = 0;
  for (const double x : mix) peak = std::max(peak, std::abs(x));
  std::vector<std::int16_t> samples(mix.size());
  for (std::size_t k = 0; k < mix.size(); ++k)
    samples[k] = static_cast<std::int16_t>(std::lrint(mix[k] / peak * kPeak * 32767.0));
  return samples;
}

void WriteTestClip(const std::filesystem::path& path) {
  const std::vector<std::int16_t> samples = TestClipSamples();
  const auto dataSize = static_cast<std::uint32_t>(2 * samples.size());
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36.
  AppendLittleEndian(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  AppendLittleEndian(bytes, 16, 4);
  AppendLittleEndian(bytes, 1, 2); // integer PCM
  AppendLittleEndian(bytes, 2, 2);
  AppendLittleEndian(bytes, kClipRate, 4);
  AppendLittleEndian(bytes, kClipRate * 4, 4);
  AppendLittleEndian(bytes, 4, 2);
  AppendLittleEndian(bytes, 16, 2);
  bytes += "data";
  AppendLittleEndian(bytes, dataSize, 4);
  for (const std::int16_t sample : samples)
    AppendLittleEndian(bytes, static_cast<std::uint16_t>(sample), 2);
  WriteWholeFile(path, std::as_bytes(std::span(bytes)));
}
