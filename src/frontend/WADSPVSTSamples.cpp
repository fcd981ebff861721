#include "frontend/WADSPVSTSamples.h"

#include <emmintrin.h>

#include <algorithm>

namespace {

// One sample of each width: read as a float scaled to -1 .. 1, written from an integer within
// the output scale. Little-endian; 8-bit samples are unsigned with 128 as silence, as in WAV.
struct TUnsigned8 {
  static constexpr std::size_t kBytes = 1;
  static constexpr float kScaleIn = 1.0f / 128.0f;
  static constexpr float kScaleOut = 127.0f;
  static float Read(const std::uint8_t* s) {
    return static_cast<float>(std::int32_t{s[0]} - 128) * kScaleIn;
  }
  static void Write(std::uint8_t* s, std::int32_t v) { s[0] = static_cast<std::uint8_t>(128 + v); }
};

struct TSigned16 {
  static constexpr std::size_t kBytes = 2;
  static constexpr float kScaleIn = 1.0f / 32768.0f;
  static constexpr float kScaleOut = 32767.0f;
  static float Read(const std::uint8_t* s) {
    return static_cast<float>(static_cast<std::int16_t>(s[0] | s[1] << 8)) * kScaleIn;
  }
  static void Write(std::uint8_t* s, std::int32_t v) {
    s[0] = static_cast<std::uint8_t>(v);
    s[1] = static_cast<std::uint8_t>(v >> 8);
  }
};

struct TSigned24 {
  static constexpr std::size_t kBytes = 3;
  static constexpr float kScaleIn = 1.0f / 8388608.0f;
  static constexpr float kScaleOut = 8388607.0f;
  static float Read(const std::uint8_t* s) {
    // The third byte into the top of a 32-bit value carries the sign; the shift back keeps it.
    const std::uint32_t top =
        std::uint32_t{s[0]} << 8 | std::uint32_t{s[1]} << 16 | std::uint32_t{s[2]} << 24;
    return static_cast<float>(static_cast<std::int32_t>(top) >> 8) * kScaleIn;
  }
  static void Write(std::uint8_t* s, std::int32_t v) {
    s[0] = static_cast<std::uint8_t>(v);
    s[1] = static_cast<std::uint8_t>(v >> 8);
    s[2] = static_cast<std::uint8_t>(v >> 16);
  }
};

// To the nearest integer, halves to even, in the processor's rounding mode as the host sets it
// for every call; inline, where the library's lrint is a call per sample.
inline std::int32_t RoundToInteger(double value) {
  return _mm_cvtsd_si32(_mm_set_sd(value));
}

template <class Format>
void ReadChannels(const std::uint8_t* block, std::size_t frames, std::size_t width,
                  TArrayOfSingleArray& buffers) {
  if (frames == 0) return; // the block may be nil then
  for (std::size_t i = 0; i < width; ++i) {
    float* buffer = buffers[i].data();
    const std::uint8_t* sample = block + i * Format::kBytes;
    for (std::size_t m = 0; m < frames; ++m, sample += width * Format::kBytes)
      buffer[m] = Format::Read(sample);
  }
}

template <class Format>
void WriteChannels(const TArrayOfSingleArray& buffers, std::size_t frames, std::size_t width,
                   std::uint8_t* block) {
  if (frames == 0) return; // the block may be nil then
  for (std::size_t i = 0; i < width; ++i) {
    const float* buffer = buffers[i].data();
    std::uint8_t* sample = block + i * Format::kBytes;
    for (std::size_t m = 0; m < frames; ++m, sample += width * Format::kBytes)
      Format::Write(sample, RoundToInteger(static_cast<double>(SoftClip(buffer[m])) *
                                           static_cast<double>(Format::kScaleOut)));
  }
}

template <class Format>
void ProcessAs(TVstPlugIn& slot, TArrayOfSingleArray& buffers, std::uint8_t* block,
               std::int32_t sampleFrames, std::size_t width) {
  const auto frames = static_cast<std::size_t>(sampleFrames);
  ReadChannels<Format>(block, frames, width, buffers);
  slot.ProcessReplacing(buffers, buffers, sampleFrames);
  WriteChannels<Format>(buffers, frames, width, block);
}

} // namespace

bool IsConvertedWidth(std::int32_t bitsPerSample) {
  return bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24;
}

TArrayOfSingleArray& TWinampBlockBuffers::Prepare(std::size_t count, std::size_t frames,
                                                  std::size_t filled) {
  if (frames > frames_) {
    for (TSingleArray& buffer : buffers_) buffer.resize(frames);
    // Only once every buffer has grown: a failed allocation leaves the next block to try again.
    frames_ = frames;
  }
  if (count > buffers_.size()) buffers_.resize(count, TSingleArray(frames_));
  for (std::size_t i = filled; i < count; ++i) std::fill_n(buffers_[i].begin(), frames, 0.0f);
  return buffers_;
}

void ProcessWinampBlock(TVstPlugIn& slot, TWinampBlockBuffers& buffers, void* samples,
                        std::int32_t sampleFrames, std::int32_t bitsPerSample,
                        std::int32_t channels, std::int32_t sampleRate) {
  slot.SetBlockSizeAndSampleRate(sampleFrames, static_cast<float>(sampleRate));
  const auto width = static_cast<std::size_t>(std::max(channels, 0));
  const auto count = static_cast<std::size_t>(
      std::max({std::int32_t{0}, channels, slot.numInputs(), slot.numOutputs()}));
  TArrayOfSingleArray& work = buffers.Prepare(count, static_cast<std::size_t>(sampleFrames), width);
  auto* block = static_cast<std::uint8_t*>(samples);
  switch (bitsPerSample) {
  case 8:
    ProcessAs<TUnsigned8>(slot, work, block, sampleFrames, width);
    break;
  case 16:
    ProcessAs<TSigned16>(slot, work, block, sampleFrames, width);
    break;
  default:
    ProcessAs<TSigned24>(slot, work, block, sampleFrames, width);
    break;
  }
}
