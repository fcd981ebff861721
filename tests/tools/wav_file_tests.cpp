#include "wav_file.h"

#include "platform/rtl/exception.h"
#include "test_wav.h"
#include "tool_paths.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Offsets in a canonical PCM file.
constexpr std::size_t kFormatTagAt = 20, kChannelsAt = 22, kRateAt = 24, kBlockAlignAt = 32,
                      kBitsAt = 34, kDataSizeAt = 40;

void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::string ParseError(const std::vector<std::uint8_t>& bytes) {
  try {
    ParseWav(bytes);
  } catch (const rtl::Exception& error) {
    return error.Message();
  }
  return "(parsed)";
}

std::vector<std::uint8_t> ExtensibleFormatChunk(std::uint8_t subFormat) {
  std::vector<std::uint8_t> chunk = PcmFormatChunk(24, 2, 48000);
  chunk[0] = 0xFE;
  chunk[1] = 0xFF;
  const std::uint8_t extension[] = {22,        0,    24,   0,    3,    0,    0,    0,
                                    subFormat, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                    0x80,      0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  chunk.insert(chunk.end(), std::begin(extension), std::end(extension));
  return chunk;
}

TEST(WavFile, ReadsPcmBetweenOtherChunksAndPadBytes) {
  const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
  const auto bytes = RiffWave({{"LIST", {9, 9, 9}},
                               {"fmt ", PcmFormatChunk(8, 1, 11025)},
                               {"data", data},
                               {"junk", {7, 7}}});
  const WavFile wav = ParseWav(bytes);
  EXPECT_EQ(wav.format.channels, 1);
  EXPECT_EQ(wav.format.sampleRate, 11025u);
  EXPECT_EQ(wav.format.bitsPerSample, 8);
  EXPECT_EQ(wav.format.blockAlign, 1);
  EXPECT_EQ(wav.data, data);
  EXPECT_EQ(wav.FrameCount(), 5u);
  // Written back: the format and data chunks alone, the odd data padded.
  EXPECT_EQ(WavBytes(wav), PcmWav(8, 1, 11025, data));
}

TEST(WavFile, KeepsAnExtensiblePcmFormatChunkAsStored) {
  const std::vector<std::uint8_t> data(12, 0x55);
  const auto bytes = RiffWave({{"fmt ", ExtensibleFormatChunk(1)}, {"data", data}});
  const WavFile wav = ParseWav(bytes);
  EXPECT_EQ(wav.format.bitsPerSample, 24);
  EXPECT_EQ(wav.FrameCount(), 2u);
  EXPECT_EQ(WavBytes(wav), bytes);
  // The floating-point sub-format is not integer PCM.
  EXPECT_EQ(ParseError(RiffWave({{"fmt ", ExtensibleFormatChunk(3)}, {"data", data}})),
            "not integer PCM (format tag 65534)");
}

TEST(WavFile, RejectsMalformedFilesWithTheReason) {
  const auto valid = PcmWav(16, 2, 44100, std::vector<std::uint8_t>(8, 0));
  const auto changed = [&](const std::function<void(std::vector<std::uint8_t>&)>& change) {
    auto bytes = valid;
    change(bytes);
    return bytes;
  };
  const struct {
    std::vector<std::uint8_t> bytes;
    std::string reason;
  } cases[] = {
      {{'R', 'I', 'F', 'F'}, "not a RIFF WAVE file"},
      {changed([](auto& b) { b[8] = 'X'; }), "not a RIFF WAVE file"},
      {RiffWave({{"data", {0, 0}}}), "no format chunk"},
      {RiffWave({{"fmt ", PcmFormatChunk(16, 1, 8000)}}), "no data chunk"},
      {RiffWave({{"fmt ", {1, 0, 1, 0}}, {"data", {0, 0}}}), "format chunk too short"},
      {changed([](auto& b) { Put16(b, kFormatTagAt, 3); }), "not integer PCM (format tag 3)"},
      {changed([](auto& b) { Put16(b, kBitsAt, 12); }), "unsupported sample width of 12 bits"},
      {changed([](auto& b) { Put16(b, kChannelsAt, 0); }), "no channels"},
      {changed([](auto& b) { Put16(b, kBlockAlignAt, 2); }),
       "block align 2 does not fit 2 channels of 16 bits"},
      {changed([](auto& b) { Put16(b, kRateAt, 0); }), "sample rate 0 out of range"},
      {changed([](auto& b) { b[kRateAt + 3] = 0x80; }), "sample rate 2147527748 out of range"},
      {changed([](auto& b) { b.resize(b.size() - 2); }),
       "chunk 'data' runs past the end of the file"},
      {changed([](auto& b) {
         b.resize(b.size() - 2);
         Put16(b, kDataSizeAt, 6);
       }),
       "data chunk does not hold whole frames"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseError(c.bytes), c.reason);
}

TEST(WavFile, ReportsFilesThatCannotBeReadOrWritten) {
  const std::filesystem::path missing = TestFilesDir() / "no such folder";
  EXPECT_THROW(ReadWavFile(missing / "in.wav"), rtl::Exception);
  const WavFile wav = ParseWav(PcmWav(16, 1, 8000, {0, 0}));
  EXPECT_THROW(WriteWavFile(missing / "out.wav", wav), rtl::Exception);
}

} // namespace
