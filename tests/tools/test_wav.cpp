/*
 * Builds WAV bytes field by field through AppendLittleEndian, so they come out the same whatever
 * the machine's byte order. PcmWav joins a format chunk and the data in RiffWave; the 32-bit
 * functions read or patch a field of finished bytes.
 */
#include "test_wav.h"

#include <fstream>
#include <iterator>

namespace {

void AppendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
  // 0x1234 in two bytes gives 0x34, 0x12; higher bits are dropped.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> RiffWave(const std::vector<RiffChunk>& chunks) {
  std::vector<std::uint8_t> body{'W', 'A', 'V', 'E'};
  for (const RiffChunk& chunk : chunks) {
    body.insert(body.end(), chunk.tag.begin(), chunk.tag.end());
    // The size leaves out the padding: a body of 3 bytes says 3 and takes 4. The tag goes in as it
    // is, so it has to be four characters long.
    AppendLittleEndian(body, static_cast<std::uint32_t>(chunk.body.size()), 4);
    body.insert(body.end(), chunk.body.begin(), chunk.body.end());
    if (chunk.body.size() % 2) body.push_back(0);
  }
  std::vector<std::uint8_t> file{'R', 'I', 'F', 'F'};
  // Counts from "WAVE" on, 8 less than the file: a PcmWav without data says 36 and is 44 bytes
  // long.
  AppendLittleEndian(file, static_cast<std::uint32_t>(body.size()), 4);
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

std::vector<std::uint8_t> PcmFormatChunk(int bits, int channels, std::uint32_t sampleRate) {
  // Bytes in one frame: 2 channels of 16 bits make 4, and at 8000 Hz 32000 bytes a second.
  const auto blockAlign = static_cast<std::uint32_t>(channels * bits / 8);
  std::vector<std::uint8_t> chunk;
  AppendLittleEndian(chunk, 1, 2);
  AppendLittleEndian(chunk, static_cast<std::uint32_t>(channels), 2);
  AppendLittleEndian(chunk, sampleRate, 4);
  AppendLittleEndian(chunk, sampleRate * blockAlign, 4);
  AppendLittleEndian(chunk, blockAlign, 2);
  AppendLittleEndian(chunk, static_cast<std::uint32_t>(bits), 2);
  return chunk;
}

std::vector<std::uint8_t> PcmWav(int bits, int channels, std::uint32_t sampleRate,
                                 const std::vector<std::uint8_t>& data) {
  return RiffWave({{"fmt ", PcmFormatChunk(bits, channels, sampleRate)}, {"data", data}});
}

std::vector<std::uint8_t> EncodeSamples(const std::vector<std::int32_t>& samples, int bits) {
  std::vector<std::uint8_t> bytes;
  // Negative samples keep their two's complement bytes: -2 at 16 bits gives FE FF.
  for (const std::int32_t sample : samples)
    AppendLittleEndian(bytes, static_cast<std::uint32_t>(sample), bits / 8);
  return bytes;
}

std::uint32_t ReadLittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  // Starts from the highest byte; at() throws std::out_of_range when fewer than four bytes are
  // left.
  for (int i = 3; i >= 0; --i) value = value << 8 | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

void PutLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i)
    bytes.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  // A file that cannot be opened reads as empty.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}
