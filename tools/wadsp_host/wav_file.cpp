#include "wav_file.h"

#include "platform/rtl/exception.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
constexpr std::uint16_t kExtensibleExtraSize = 22;
// The PCM sub-format of an extensible format chunk.
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{Read16(bytes, at)} | std::uint32_t{Read16(bytes, at + 2)} << 16;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
  return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

void Append32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void AppendChunk(std::vector<std::uint8_t>& out, const char (&tag)[5],
                 const std::vector<std::uint8_t>& body) {
  out.insert(out.end(), tag, tag + 4);
  Append32(out, static_cast<std::uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() % 2) out.push_back(0);
}

bool IsPcm(std::span<const std::uint8_t> chunk) {
  const std::uint16_t tag = Read16(chunk, 0);
  if (tag == kFormatPcm) return true;
  return tag == kFormatExtensible && chunk.size() >= kExtensibleFormatSize &&
         Read16(chunk, 16) >= kExtensibleExtraSize &&
         std::equal(std::begin(kPcmSubFormat), std::end(kPcmSubFormat), chunk.begin() + 24);
}

WavFormat CheckedFormat(std::span<const std::uint8_t> chunk) {
  if (chunk.size() < kPcmFormatSize) throw rtl::Exception("format chunk too short");
  if (!IsPcm(chunk))
    throw rtl::Exception("not integer PCM (format tag " + std::to_string(Read16(chunk, 0)) + ")");
  WavFormat format{Read16(chunk, 2), Read32(chunk, 4), Read16(chunk, 14), Read16(chunk, 12)};
  const int bits = format.bitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw rtl::Exception("unsupported sample width of " + std::to_string(bits) + " bits");
  if (format.channels == 0) throw rtl::Exception("no channels");
  if (format.blockAlign != format.channels * (bits / 8))
    throw rtl::Exception("block align " + std::to_string(format.blockAlign) + " does not fit " +
                         std::to_string(format.channels) + " channels of " + std::to_string(bits) +
                         " bits");
  if (format.sampleRate == 0 || format.sampleRate > std::numeric_limits<std::int32_t>::max())
    throw rtl::Exception("sample rate " + std::to_string(format.sampleRate) + " out of range");
  return format;
}

} // namespace

WavFile ParseWav(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE"))
    throw rtl::Exception("not a RIFF WAVE file");
  std::optional<std::span<const std::uint8_t>> formatChunk, dataChunk;
  for (std::size_t at = 12; bytes.size() - at >= kChunkHeaderSize;) {
    const std::size_t size = Read32(bytes, at + 4);
    const std::size_t body = at + kChunkHeaderSize;
    if (size > bytes.size() - body)
      throw rtl::Exception("chunk '" + std::string(bytes.begin() + at, bytes.begin() + at + 4) +
                           "' runs past the end of the file");
    if (HasTag(bytes, at, "fmt ") && !formatChunk) formatChunk = bytes.subspan(body, size);
    if (HasTag(bytes, at, "data") && !dataChunk) dataChunk = bytes.subspan(body, size);
    // Chunks are padded to an even size; the last pad byte may be missing.
    at = std::min(bytes.size(), body + size + size % 2);
  }
  if (!formatChunk) throw rtl::Exception("no format chunk");
  if (!dataChunk) throw rtl::Exception("no data chunk");
  WavFile wav{CheckedFormat(*formatChunk),
              {formatChunk->begin(), formatChunk->end()},
              {dataChunk->begin(), dataChunk->end()}};
  if (wav.data.size() % wav.format.blockAlign)
    throw rtl::Exception("data chunk does not hold whole frames");
  return wav;
}

std::vector<std::uint8_t> WavBytes(const WavFile& wav) {
  const std::uint64_t riffSize = 4 + kChunkHeaderSize + wav.formatChunk.size() +
                                 wav.formatChunk.size() % 2 + kChunkHeaderSize + wav.data.size() +
                                 wav.data.size() % 2;
  if (riffSize > std::numeric_limits<std::uint32_t>::max())
    throw rtl::Exception("too large for a WAV file");
  std::vector<std::uint8_t> out{'R', 'I', 'F', 'F'};
  out.reserve(static_cast<std::size_t>(riffSize) + kChunkHeaderSize);
  Append32(out, static_cast<std::uint32_t>(riffSize));
  out.insert(out.end(), {'W', 'A', 'V', 'E'});
  AppendChunk(out, "fmt ", wav.formatChunk);
  AppendChunk(out, "data", wav.data);
  return out;
}

WavFile ReadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw rtl::Exception("cannot read " + path.string());
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
  if (in.bad()) throw rtl::Exception("cannot read " + path.string());
  try {
    return ParseWav(bytes);
  } catch (const rtl::Exception& error) {
    throw rtl::Exception(path.string() + ": " + error.Message());
  }
}

void WriteWavFile(const std::filesystem::path& path, const WavFile& wav) {
  const std::vector<std::uint8_t> bytes = WavBytes(wav);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) throw rtl::Exception("cannot write " + path.string());
}
