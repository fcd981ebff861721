/*
 * Reads PCM WAV files and writes new ones that carry over the source's format chunk and its other
 * chunks. ReadWavLayout walks the chunk headers once and records where things are; WavReader then
 * hands out samples from that layout, and WavWriter builds its header from the reader's layout.
 * Both classes share the input stream, so copying a chunk moves the read position and puts it
 * back. The writer first writes the sizes the source has, and Finish corrects them if a different
 * amount of samples was written.
 */
#include "wav_file.h"

#include "platform/rtl/exception.h"

#include <algorithm>
#include <cstring>
#include <istream>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kPcmFormatSize = 16;
constexpr std::size_t kExtensibleFormatSize = 40;
// The extra bytes follow the 16 basic ones and their own 2-byte count: 16 + 2 + 22 = 40.
constexpr std::uint16_t kExtensibleExtraSize = 22;
// A format chunk is small; a larger one is no format chunk of ours.
constexpr std::uint32_t kMaxFormatSize = 1024;
constexpr std::size_t kCopyBlock = 64 * 1024;
// The PCM sub-format of an extensible format chunk.
constexpr std::uint8_t kPcmSubFormat[16] = {0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00,
                                            0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

// Neither reader checks its range: callers make sure that the 2 or 4 bytes from `at` exist.
std::uint16_t Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return std::uint32_t{Read16(bytes, at)} | std::uint32_t{Read16(bytes, at + 2)} << 16;
}

void Put32(std::uint8_t* at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A chunk identifier in quotes, with bytes other than printable ASCII as \xNN.
std::string TagText(std::span<const std::uint8_t> tag) {
  std::string text = "'";
  for (const std::uint8_t byte : tag) {
    // Quote and backslash are escaped as well, so the text stays unambiguous: the bytes a, b, 0, '
    // come out as 'ab\x00\x27'.
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '\'') {
      text += static_cast<char>(byte);
    } else {
      const char digits[] = "0123456789abcdef";
      text += {'\\', 'x', digits[byte >> 4], digits[byte & 15]};
    }
  }
  return text + "'";
}

std::string TagText(const std::array<char, 4>& tag) {
  return TagText({reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size()});
}

// Returns the exception instead of throwing it, so that `throw` stays visible at the call. An
// empty name adds no prefix.
rtl::Exception Failure(const std::string& name, const std::string& what) {
  return rtl::Exception(name.empty() ? what : name + ": " + what);
}

// The bytes a chunk takes in the file, with its header and the pad byte of an odd body: 5 gives 8
// + 5 + 1 = 14.
std::uint64_t ChunkSpace(std::uint64_t bodySize) {
  return kChunkHeaderSize + bodySize + bodySize % 2;
}

// The RIFF size of what the writer makes of the layout with `dataSize` bytes of samples.
std::uint32_t RiffSize(const WavLayout& layout, std::uint64_t dataSize, const std::string& name) {
  // The leading 4 is the WAVE tag. A 16-byte format and 1000 bytes of samples give 4 + 24 + 1008 =
  // 1036. The sum is kept in 64 bits so that passing the 32-bit limit is noticed rather than
  // wrapped.
  std::uint64_t size = 4 + ChunkSpace(layout.formatChunk.size()) + ChunkSpace(dataSize);
  for (const WavChunkPlace& chunk : layout.otherChunks) size += ChunkSpace(chunk.size);
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw Failure(name, "too large for a WAV file");
  return static_cast<std::uint32_t>(size);
}

// The array of 5 is a four-letter literal with its terminator, which is not compared. `bytes` must
// hold at least 4.
bool HasTag(std::span<const std::uint8_t> bytes, const char (&tag)[5]) {
  return std::memcmp(bytes.data(), tag, 4) == 0;
}

// Exactly `count` bytes from `at`, or an error naming what they were meant to be.
std::vector<std::uint8_t> ReadAt(std::istream& in, std::uint64_t at, std::size_t count,
                                 const std::string& what) {
  // The buffer is allocated before anything is read, so callers bound `count` first: the format
  // chunk by kMaxFormatSize, copied chunks by kCopyBlock.
  std::vector<std::uint8_t> bytes(count);
  // An earlier read that hit the end leaves the stream failed, and seekg does nothing on a failed
  // stream.
  in.clear();
  in.seekg(static_cast<std::streamoff>(at));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  if (static_cast<std::size_t>(in.gcount()) != count)
    throw rtl::Exception("the file ends inside " + what);
  return bytes;
}

bool IsPcm(std::span<const std::uint8_t> chunk) {
  const std::uint16_t tag = Read16(chunk, 0);
  if (tag == kFormatPcm) return true;
  // The size test comes before the reads at 16 and 24, which a shorter chunk would not have. An
  // extensible chunk keeps its real format in the 16 bytes at offset 24.
  return tag == kFormatExtensible && chunk.size() >= kExtensibleFormatSize &&
         Read16(chunk, 16) >= kExtensibleExtraSize &&
         std::equal(std::begin(kPcmSubFormat), std::end(kPcmSubFormat), chunk.begin() + 24);
}

WavFormat CheckedFormat(std::span<const std::uint8_t> chunk) {
  // Must stay first: IsPcm and the field reads below rely on these 16 bytes.
  if (chunk.size() < kPcmFormatSize)
    throw rtl::Exception("'fmt ' chunk of " + std::to_string(chunk.size()) +
                         " bytes is too short for a sample format (16 bytes)");
  if (!IsPcm(chunk))
    throw rtl::Exception("not integer PCM (format tag " + std::to_string(Read16(chunk, 0)) + ")");
  // The fields are not in file order: channels at 2, rate at 4, bits at 14, block align at 12. The
  // byte rate at 8 is not looked at.
  WavFormat format{Read16(chunk, 2), Read32(chunk, 4), Read16(chunk, 14), Read16(chunk, 12)};
  const int bits = format.bitsPerSample;
  if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
    throw rtl::Exception("unsupported sample width of " + std::to_string(bits) + " bits");
  if (format.channels == 0) throw rtl::Exception("no channels");
  // Two channels of 24 bits need 2 * 3 = 6. With the checks above this also guarantees a block
  // align of at least 1, which later code divides by.
  if (format.blockAlign != format.channels * (bits / 8))
    throw rtl::Exception("block align " + std::to_string(format.blockAlign) + " does not fit " +
                         std::to_string(format.channels) + " channels of " + std::to_string(bits) +
                         " bits");
  if (format.sampleRate == 0 || format.sampleRate > std::numeric_limits<std::int32_t>::max())
    throw rtl::Exception("sample rate " + std::to_string(format.sampleRate) + " out of range");
  return format;
}

// Leaves the stream at its end; ReadAt seeks for itself, so the order of calls does not matter.
std::uint64_t StreamSize(std::istream& in) {
  in.clear();
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) throw rtl::Exception("cannot find the file's size");
  return static_cast<std::uint64_t>(size);
}

void WriteBytes(std::ostream& out, std::span<const std::uint8_t> bytes) {
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

void WriteChunkHeader(std::ostream& out, std::span<const char, 4> tag, std::uint32_t size) {
  std::uint8_t header[kChunkHeaderSize];
  std::memcpy(header, tag.data(), 4);
  Put32(header + 4, size);
  WriteBytes(out, header);
}

// The RIFF chunk's size, from a header that must be a RIFF WAVE header.
std::uint32_t ReadRiffHeader(std::istream& in, std::uint64_t fileSize) {
  if (fileSize < kRiffHeaderSize)
    throw rtl::Exception("not a WAV file: too short for a RIFF WAVE header");
  const std::vector<std::uint8_t> riff = ReadAt(in, 0, kRiffHeaderSize, "the RIFF header");
  if (!HasTag(riff, "RIFF") || !HasTag(std::span(riff).subspan(8), "WAVE"))
    throw rtl::Exception("not a WAV file: it does not start with a RIFF WAVE header");
  return Read32(riff, 4);
}

// Where the chunks of the RIFF chunk end, and what that end is called.
struct ChunkBounds {
  std::uint64_t end;
  const char* name;
};

// The RIFF chunk's size bounds the WAV; one running past the end of the file means to its end.
ChunkBounds RiffBounds(std::uint64_t fileSize, std::uint32_t riffSize,
                       std::vector<std::string>& warnings) {
  // The stored size leaves out the 8 bytes of tag and size. In a file of 1000 bytes, a size of 900
  // ends the RIFF chunk at 908 and 92 bytes are ignored. The 64-bit sum cannot wrap.
  const std::uint64_t riffEnd = std::uint64_t{8} + riffSize;
  if (riffEnd >= fileSize) return {fileSize, "the file"};
  warnings.push_back(std::to_string(fileSize - riffEnd) +
                     " bytes after the RIFF chunk are no part of the WAV: ignored");
  // A size below 4 would end the chunk inside its own header; the lower limit keeps the unsigned
  // `bounds.end - at` in ReadWavLayout from wrapping.
  return {std::max<std::uint64_t>(riffEnd, kRiffHeaderSize), "the RIFF chunk"};
}

// The data chunk promised more than there is: the whole frames that are there are played.
void CutData(WavLayout& layout, std::uint32_t promised, const ChunkBounds& bounds) {
  // Kept for the warning before the cut. With 501 bytes there and a block align of 4, dataSize
  // becomes 500 and FrameCount is worked out from that.
  const std::uint32_t there = layout.dataSize;
  layout.dataSize -= layout.dataSize % layout.format.blockAlign;
  layout.warnings.push_back("'data' chunk of " + std::to_string(promised) +
                            " bytes runs past the end of " + bounds.name + ", which holds " +
                            std::to_string(there) + " bytes of it: playing its " +
                            std::to_string(layout.FrameCount()) + " whole frames");
}

} // namespace

WavLayout ReadWavLayout(std::istream& in) {
  const std::uint64_t fileSize = StreamSize(in);
  WavLayout layout;
  const ChunkBounds bounds = RiffBounds(fileSize, ReadRiffHeader(in, fileSize), layout.warnings);
  std::optional<std::uint64_t> dataAt;
  std::uint32_t promisedData = 0;
  // `at` never passes bounds.end, so the subtraction is sound. Fewer than 8 bytes left over cannot
  // be a header and end the walk without an error.
  for (std::uint64_t at = kRiffHeaderSize; bounds.end - at >= kChunkHeaderSize;) {
    const std::vector<std::uint8_t> header = ReadAt(in, at, kChunkHeaderSize, "a chunk header");
    const std::span tag = std::span(header).first(4);
    const std::uint32_t size = Read32(header, 4);
    const std::uint64_t body = at + kChunkHeaderSize;
    // Only the first data chunk may run past the end; it is cut short below. Any other chunk that
    // does so is an error.
    const bool data = HasTag(header, "data") && !dataAt;
    if (size > bounds.end - body && !data)
      throw rtl::Exception("chunk " + TagText(tag) + " of " + std::to_string(size) +
                           " bytes runs past the end of " + bounds.name + " (" +
                           std::to_string(bounds.end - body) + " bytes left)");
    // The first format chunk counts. CheckedFormat throws on one under 16 bytes, so a non-empty
    // formatChunk means that the format has been read and checked.
    if (HasTag(header, "fmt ") && layout.formatChunk.empty()) {
      if (size > kMaxFormatSize)
        throw rtl::Exception("'fmt ' chunk of " + std::to_string(size) + " bytes is too large");
      layout.formatChunk = ReadAt(in, body, size, "the 'fmt ' chunk");
      layout.format = CheckedFormat(layout.formatChunk);
    } else if (data) {
      // Nothing here may use the format, since the format chunk can come after the data. Checks
      // that need whole frames wait until the loop is done.
      dataAt = body;
      promisedData = size;
      layout.dataSize =
          static_cast<std::uint32_t>(std::min<std::uint64_t>(size, bounds.end - body));
    } else if (!HasTag(header, "fmt ") && !HasTag(header, "data")) {
      // Only the place is recorded; the contents are read when the writer copies them. Further
      // format or data chunks match no branch and are left out of the layout, so the writer does
      // not copy them.
      WavChunkPlace place{{}, body, size, dataAt.has_value()};
      std::copy(tag.begin(), tag.end(), place.tag.begin());
      layout.otherChunks.push_back(place);
    }
    // Chunks are padded to an even size; the last pad byte may be missing.
    at = std::min(bounds.end, body + size + size % 2);
  }
  if (layout.formatChunk.empty())
    throw rtl::Exception("no 'fmt ' chunk: the file does not say its sample format");
  if (!dataAt) throw rtl::Exception("no 'data' chunk: the file holds no samples");
  layout.dataOffset = *dataAt;
  // Comes before the whole-frame check: data cut off by the end of the file is rounded down with a
  // warning, while a complete data chunk holding a partial frame is refused.
  if (promisedData != layout.dataSize) CutData(layout, promisedData, bounds);
  if (layout.dataSize % layout.format.blockAlign)
    throw rtl::Exception("'data' chunk of " + std::to_string(layout.dataSize) +
                         " bytes does not hold whole frames of " +
                         std::to_string(layout.format.blockAlign) + " bytes");
  return layout;
}

WavReader::WavReader(std::istream& in, std::string name) : in_(in), name_(std::move(name)) {
  try {
    layout_ = ReadWavLayout(in);
  } catch (const rtl::Exception& error) {
    throw Failure(name_, error.Message());
  }
  // Counts the sample bytes not yet handed out; Read ends on it, and ReadChunk works out the read
  // position from it.
  left_ = layout_.dataSize;
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(layout_.dataOffset));
}

// Hands out whole frames only: a buffer of 1000 bytes with a block align of 6 gets 996. The result
// is 0 at the end of the samples, but also for a buffer smaller than one frame, so a caller that
// reads until 0 needs room for at least one.
std::size_t WavReader::Read(std::span<std::uint8_t> buffer) {
  const std::size_t frameBytes = layout_.format.blockAlign;
  const std::size_t count =
      static_cast<std::size_t>(std::min<std::uint64_t>(left_, buffer.size())) / frameBytes *
      frameBytes;
  in_.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(count));
  if (static_cast<std::size_t>(in_.gcount()) != count)
    throw Failure(name_, "the file ends inside its samples, or they could not be read");
  left_ -= count;
  return count;
}

std::vector<std::uint8_t> WavReader::ReadChunk(const WavChunkPlace& chunk, std::uint64_t from,
                                               std::size_t count) {
  std::vector<std::uint8_t> bytes;
  try {
    bytes = ReadAt(in_, chunk.offset + from, count, "chunk " + TagText(chunk.tag));
  } catch (const rtl::Exception& error) {
    throw Failure(name_, error.Message());
  }
  // Goes back to the next unread sample, so chunks can be copied between calls of Read. With 1000
  // bytes of samples and 400 left, that is dataOffset + 600.
  in_.seekg(static_cast<std::streamoff>(layout_.dataOffset + layout_.dataSize - left_));
  return bytes;
}

WavWriter::WavWriter(std::ostream& out, WavReader& source, std::string name)
    : out_(out), source_(source), name_(std::move(name)) {
  const WavLayout& layout = source_.Layout();
  const std::vector<std::uint8_t>& formatChunk = layout.formatChunk;
  // Written on the assumption that as many samples will come as the source holds; Finish corrects
  // both sizes otherwise.
  WriteChunkHeader(out_, std::span<const char, 4>("RIFF", 4),
                   RiffSize(layout, layout.dataSize, name_));
  WriteBytes(out_, std::vector<std::uint8_t>{'W', 'A', 'V', 'E'});
  const std::uint8_t padding = 0;
  WriteChunkHeader(out_, std::span<const char, 4>("fmt ", 4),
                   static_cast<std::uint32_t>(formatChunk.size()));
  WriteBytes(out_, formatChunk);
  if (formatChunk.size() % 2) WriteBytes(out_, {&padding, 1});
  CopyChunks(false);
  // The position of the data size, 4 bytes past the tag about to be written; taken now because it
  // depends on the chunks copied before it.
  dataSizeAt_ = static_cast<std::uint64_t>(out_.tellp()) + 4;
  WriteChunkHeader(out_, std::span<const char, 4>("data", 4), layout.dataSize);
}

void WavWriter::Write(std::span<const std::uint8_t> frames) {
  // Checked before the bytes go out, since the data size field has only 32 bits.
  if (dataSize_ + frames.size() > std::numeric_limits<std::uint32_t>::max())
    throw Failure(name_, "too many samples for a WAV file");
  WriteBytes(out_, frames);
  dataSize_ += frames.size();
}

// To be called once, after the last Write: the pad byte and the trailing chunks go right behind
// the samples.
void WavWriter::Finish() {
  const std::uint8_t padding = 0;
  if (dataSize_ % 2) WriteBytes(out_, {&padding, 1});
  CopyChunks(true);
  // Not as many frames came back as the sizes written first say.
  if (dataSize_ != source_.Layout().dataSize) {
    std::uint8_t size[4];
    Put32(size, RiffSize(source_.Layout(), dataSize_, name_));
    // The RIFF size sits at offset 4, right after the tag. Patching comes last because it moves
    // the write position back into the file.
    out_.seekp(4);
    WriteBytes(out_, size);
    Put32(size, static_cast<std::uint32_t>(dataSize_));
    out_.seekp(static_cast<std::streamoff>(dataSizeAt_));
    WriteBytes(out_, size);
  }
  // Stream errors stick, so this one test also reports a write that failed earlier.
  if (!out_.flush()) throw Failure(name_, "the output could not be written");
}

// Copied through a small buffer, so that a large chunk costs no memory.
void WavWriter::CopyChunks(bool afterData) {
  for (const WavChunkPlace& chunk : source_.Layout().otherChunks) {
    if (chunk.afterData != afterData) continue;
    WriteChunkHeader(out_, chunk.tag, chunk.size);
    // A chunk without a body gets its header only. For 150000 bytes the blocks are 65536, 65536
    // and 18928.
    for (std::uint64_t done = 0; done < chunk.size;) {
      const std::size_t count =
          static_cast<std::size_t>(std::min<std::uint64_t>(kCopyBlock, chunk.size - done));
      WriteBytes(out_, source_.ReadChunk(chunk, done, count));
      done += count;
    }
    const std::uint8_t padding = 0;
    if (chunk.size % 2) WriteBytes(out_, {&padding, 1});
  }
}

WavFile ParseWav(std::span<const std::uint8_t> bytes) {
  // The reader keeps a reference to this stream, so it must be declared first and outlive it.
  std::istringstream in(std::string(bytes.begin(), bytes.end()), std::ios::binary);
  WavReader reader(in);
  WavFile wav{reader.Layout().format, std::vector<std::uint8_t>(reader.Layout().dataSize)};
  // One call is enough: the buffer is exactly dataSize long, and ReadWavLayout has made that whole
  // frames.
  reader.Read(wav.data);
  return wav;
}
