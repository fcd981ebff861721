/*
 * Checks the WAV parser and the streaming reader and writer on files built in memory. ParseWav
 * takes a whole file at once, and its refusals are compared as text through ParseError. Rewritten
 * sends a file through WavReader and WavWriter block by block, altering the samples on the way, so
 * one comparison covers the samples, the sizes and the other chunks.
 */
#include "wav_file.h"

#include "platform/rtl/exception.h"
#include "test_wav.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// Offsets in a canonical PCM file.
constexpr std::size_t kFormatTagAt = 20, kChannelsAt = 22, kRateAt = 24, kBlockAlignAt = 32,
                      kBitsAt = 34, kDataSizeAt = 40;

// Low byte first, as RIFF stores numbers: 12 becomes 0C 00. Both bytes must already exist, since
// nothing is appended.
void Put16(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Accepted input gives a text that matches none of the expected messages, so a malformed file that
// slips through fails its comparison. Exceptions of other types are not caught and reach
// GoogleTest.
std::string ParseError(const std::vector<std::uint8_t>& bytes) {
  try {
    ParseWav(bytes);
  } catch (const rtl::Exception& error) {
    return error.Message();
  }
  return "(parsed)";
}

// Turns the plain chunk into the extensible form: the tag becomes 0xFFFE, the 65534 of the error
// message below, and 24 bytes are appended. subFormat says what the samples really are, 1 for
// integer PCM and 3 for floating point.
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

// The file read block by block and written again with every sample byte changed by `change`
// and only the first `keepBytes` of the data kept (all when negative).
std::vector<std::uint8_t> Rewritten(const std::vector<std::uint8_t>& bytes, std::size_t bufferBytes,
                                    std::ptrdiff_t keepBytes = -1) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
  std::ostringstream out(std::ios::binary);
  WavReader reader(in);
  WavWriter writer(out, reader);
  std::vector<std::uint8_t> buffer(bufferBytes);
  std::size_t written = 0;
  while (const std::size_t count = reader.Read(buffer)) {
    EXPECT_EQ(count % reader.Layout().format.blockAlign, 0u) << "whole frames only";
    for (std::size_t k = 0; k < count; ++k) buffer[k] = static_cast<std::uint8_t>(~buffer[k]);
    // written never exceeds keepBytes, so the unsigned subtraction cannot wrap. Keeping 12 bytes
    // with a buffer of 8 writes 8, then 4, then empty blocks while the reader goes on to the end
    // of the data.
    const std::size_t keep =
        keepBytes < 0 ? count : std::min(count, static_cast<std::size_t>(keepBytes) - written);
    writer.Write(std::span(buffer).first(keep));
    written += keep;
  }
  // Has to come before the text is taken, so that the result is the finished file.
  writer.Finish();
  const std::string text = out.str();
  return {text.begin(), text.end()};
}

std::vector<std::uint8_t> Inverted(std::vector<std::uint8_t> bytes) {
  for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(~byte);
  return bytes;
}

TEST(WavFile, ReadsPcmBetweenOtherChunksAndPadBytes) {
  // Five bytes, like the three of LIST, are an odd count and get a pad byte in the file, which
  // must show up neither in the data nor in the frame count.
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
}

TEST(WavFile, WritesTheDataBackAmongTheOtherChunksWhereTheyStood) {
  const std::vector<std::uint8_t> data(36, 0x21); // 6 frames of 16-bit stereo
  // Fifteen bytes, so this chunk has to be written back with its pad byte.
  const std::vector<std::uint8_t> list = {'I', 'N', 'F', 'O', 'I', 'N', 'A', 'M',
                                          3,   0,   0,   0,   'H', 'i', 0};
  const auto bytes = RiffWave({{"LIST", list},
                               {"fmt ", PcmFormatChunk(16, 2, 44100)},
                               {"fact", {1, 0, 0, 0}},
                               {"data", data},
                               {"id3 ", {5, 6, 7}}});
  const auto expected = [&](const std::vector<std::uint8_t>& written) {
    return RiffWave({{"fmt ", PcmFormatChunk(16, 2, 44100)},
                     {"LIST", list},
                     {"fact", {1, 0, 0, 0}},
                     {"data", written},
                     {"id3 ", {5, 6, 7}}});
  };
  // A buffer of one frame, one that is no multiple of the 4-byte frame, one that takes the data
  // exactly and one larger than the data. With 5 bytes the reader may fill only 4.
  for (const std::size_t buffer : {4, 5, 36, 4096}) {
    SCOPED_TRACE(buffer);
    EXPECT_EQ(Rewritten(bytes, buffer), expected(Inverted(data)));
  }
  // A plug-in that hands back fewer frames: the sizes follow what was written.
  EXPECT_EQ(Rewritten(bytes, 8, 12),
            expected(Inverted(std::vector<std::uint8_t>(data.begin(), data.begin() + 12))));
}

TEST(WavFile, KeepsAnExtensiblePcmFormatChunkAsStored) {
  // A 24-bit stereo frame has 6 bytes, so these are 2 frames.
  const std::vector<std::uint8_t> data(12, 0x55);
  const auto bytes = RiffWave({{"fmt ", ExtensibleFormatChunk(1)}, {"data", data}});
  const WavFile wav = ParseWav(bytes);
  EXPECT_EQ(wav.format.bitsPerSample, 24);
  EXPECT_EQ(wav.FrameCount(), 2u);
  EXPECT_EQ(Rewritten(bytes, 6),
            RiffWave({{"fmt ", ExtensibleFormatChunk(1)}, {"data", Inverted(data)}}));
  // The floating-point sub-format is not integer PCM.
  EXPECT_EQ(ParseError(RiffWave({{"fmt ", ExtensibleFormatChunk(3)}, {"data", data}})),
            "not integer PCM (format tag 65534)");
}

TEST(WavFile, RejectsMalformedFilesNamingWhatIsWrongOrMissing) {
  // Two frames of 4 bytes behind a 44-byte header. Each case damages its own copy, so the cases do
  // not affect one another.
  const auto valid = PcmWav(16, 2, 44100, std::vector<std::uint8_t>(8, 0));
  const auto changed = [&](const std::function<void(std::vector<std::uint8_t>&)>& change) {
    auto bytes = valid;
    change(bytes);
    return bytes;
  };
  // The out-of-range rate comes from setting the top byte of 44100 to 0x80: 2147483648 + 44100 =
  // 2147527748.
  const struct {
    std::vector<std::uint8_t> bytes;
    std::string reason;
  } cases[] = {
      {{'R', 'I', 'F', 'F'}, "not a WAV file: too short for a RIFF WAVE header"},
      {changed([](auto& b) { b[8] = 'X'; }),
       "not a WAV file: it does not start with a RIFF WAVE header"},
      {RiffWave({{"data", {0, 0}}}), "no 'fmt ' chunk: the file does not say its sample format"},
      {RiffWave({{"fmt ", PcmFormatChunk(16, 1, 8000)}}),
       "no 'data' chunk: the file holds no samples"},
      {RiffWave({{"fmt ", {1, 0, 1, 0}}, {"data", {0, 0}}}),
       "'fmt ' chunk of 4 bytes is too short for a sample format (16 bytes)"},
      {changed([](auto& b) { Put16(b, kFormatTagAt, 3); }), "not integer PCM (format tag 3)"},
      {changed([](auto& b) { Put16(b, kBitsAt, 12); }), "unsupported sample width of 12 bits"},
      {changed([](auto& b) { Put16(b, kChannelsAt, 0); }), "no channels"},
      {changed([](auto& b) { Put16(b, kBlockAlignAt, 2); }),
       "block align 2 does not fit 2 channels of 16 bits"},
      {changed([](auto& b) { Put16(b, kRateAt, 0); }), "sample rate 0 out of range"},
      {changed([](auto& b) { b[kRateAt + 3] = 0x80; }), "sample rate 2147527748 out of range"},
      // Only the data may run past the end; the RIFF chunk ends where its size says.
      {changed([](auto& b) {
         const std::vector<std::uint8_t> list = {'L', 'I', 'S', 'T', 9, 0, 0, 0, 1, 2, 3, 4};
         b.insert(b.end(), list.begin(), list.end());
         // Twelve bytes were appended but the RIFF size grows by 8, so the RIFF chunk ends right
         // after the LIST header. That leaves 0 bytes for its content, although the file has 4
         // more.
         b[4] += 8;
       }),
       "chunk 'LIST' of 9 bytes runs past the end of the RIFF chunk (0 bytes left)"},
      // Identifiers are shown with bytes other than printable ASCII escaped.
      {changed([](auto& b) {
         // With its identifier changed the chunk no longer counts as the data, so running past the
         // end is an error and not a shortened playback.
         b.resize(b.size() - 2);
         b[kDataSizeAt - 3] = 0;
         b[kDataSizeAt - 2] = '\\';
         b[kDataSizeAt - 1] = 0xFF;
       }),
       "chunk 'd\\x00\\x5c\\xff' of 8 bytes runs past the end of the file (6 bytes left)"},
      {changed([](auto& b) {
         b.resize(b.size() - 2);
         // Sets the low half of the 32-bit size, whose high half is already zero. The size now
         // agrees with the shortened file, which leaves the broken frame as the only complaint: 6
         // is no multiple of 4.
         Put16(b, kDataSizeAt, 6);
       }),
       "'data' chunk of 6 bytes does not hold whole frames of 4 bytes"},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseError(c.bytes), c.reason);
}

} // namespace
