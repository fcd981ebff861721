#pragma once

// WAV files and samples built by hand for the tests, apart from the host's own writer.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct RiffChunk {
  std::string tag;
  std::vector<std::uint8_t> body;
};

// A RIFF WAVE file of the chunks in order, each padded to an even size.
std::vector<std::uint8_t> RiffWave(const std::vector<RiffChunk>& chunks);
// The 16-byte integer PCM format chunk.
std::vector<std::uint8_t> PcmFormatChunk(int bits, int channels, std::uint32_t sampleRate);
std::vector<std::uint8_t> PcmWav(int bits, int channels, std::uint32_t sampleRate,
                                 const std::vector<std::uint8_t>& data);

// Each sample's low `bits` bits, least significant byte first.
std::vector<std::uint8_t> EncodeSamples(const std::vector<std::int32_t>& samples, int bits);

// The 32-bit little-endian number at `at` (a size in a RIFF header), and its replacement.
std::uint32_t ReadLittleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at);
void PutLittleEndian32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value);

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);
