#include "frontend/WADSPVSTSamples.h"

#include "framework/DDSPBase.h"
#include "platform/rtl/rounding.h"

#include <algorithm>
#include <cstddef>

namespace {

struct TSampleFormat {
  std::size_t bytes;
  float scaleIn;  // a power of two
  float scaleOut; // one less than its inverse: full scale is never the most negative value
};

TSampleFormat FormatOf(std::int32_t bitsPerSample) {
  switch (bitsPerSample) {
  case 8:
    return {1, 1.0f / 128.0f, 127.0f};
  case 16:
    return {2, 1.0f / 32768.0f, 32767.0f};
  default:
    return {3, 1.0f / 8388608.0f, 8388607.0f};
  }
}

// Little-endian two's complement of `bytes` bytes; 8-bit samples are signed like the others.
std::int32_t ReadSample(const std::uint8_t* sample, std::size_t bytes) {
  std::uint32_t value = 0;
  for (std::size_t b = 0; b < bytes; ++b) value |= std::uint32_t{sample[b]} << (8 * b);
  const std::uint32_t sign = std::uint32_t{1} << (8 * bytes - 1);
  return static_cast<std::int32_t>(value ^ sign) - static_cast<std::int32_t>(sign);
}

void WriteSample(std::uint8_t* sample, std::size_t bytes, std::int32_t value) {
  for (std::size_t b = 0; b < bytes; ++b)
    sample[b] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * b));
}

} // namespace

float SoftClip(float x) {
  const auto driven = static_cast<float>(1.9 * static_cast<double>(TanhApproximation(x)));
  return Limit(driven, -1.0f, 1.0f);
}

bool IsConvertedWidth(std::int32_t bitsPerSample) {
  return bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24;
}

void ProcessWinampBlock(TVstPlugIn& slot, void* samples, std::int32_t sampleFrames,
                        std::int32_t bitsPerSample, std::int32_t channels,
                        std::int32_t sampleRate) {
  const TSampleFormat format = FormatOf(bitsPerSample);
  slot.SetBlockSizeAndSampleRate(sampleFrames, static_cast<float>(sampleRate));

  const auto frames = static_cast<std::size_t>(sampleFrames);
  const auto width = static_cast<std::size_t>(std::max(channels, 0));
  const auto count = static_cast<std::size_t>(
      std::max({std::int32_t{0}, channels, slot.numInputs(), slot.numOutputs()}));
  TArrayOfSingleArray buffers(count, TSingleArray(frames, 0.0f));

  auto* block = static_cast<std::uint8_t*>(samples);
  for (std::size_t m = 0; m < frames; ++m)
    for (std::size_t i = 0; i < width; ++i)
      buffers[i][m] =
          static_cast<float>(ReadSample(block + (m * width + i) * format.bytes, format.bytes)) *
          format.scaleIn;

  slot.ProcessReplacing(buffers, buffers, sampleFrames);

  for (std::size_t m = 0; m < frames; ++m)
    for (std::size_t i = 0; i < width; ++i)
      WriteSample(block + (m * width + i) * format.bytes, format.bytes,
                  rtl::RoundHalfEven(static_cast<double>(SoftClip(buffers[i][m])) *
                                     static_cast<double>(format.scaleOut)));
}
