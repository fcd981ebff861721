#pragma once

// Reading and writing PCM WAV files. Samples keep the file's stored form (8-bit samples are
// unsigned bytes, wider ones little-endian signed integers), as a player hands them on.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct WavFormat {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t blockAlign = 0; // bytes per frame
};

struct WavFile {
  WavFormat format;
  std::vector<std::uint8_t> formatChunk; // as stored; written back unchanged
  std::vector<std::uint8_t> data;        // interleaved frames
  std::size_t FrameCount() const { return data.size() / format.blockAlign; }
};

// The parsers and writers throw rtl::Exception saying what is wrong.
WavFile ParseWav(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> WavBytes(const WavFile& wav);

WavFile ReadWavFile(const std::filesystem::path& path);
void WriteWavFile(const std::filesystem::path& path, const WavFile& wav);
