#pragma once

// Reading and writing PCM WAV streams block by block. Samples keep the file's stored form
// (8-bit samples are unsigned bytes, wider ones little-endian signed integers), as a player
// hands them on. Chunks other than the format and the data are carried over where they stood.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

struct WavFormat {
  std::uint16_t channels = 0;
  std::uint32_t sampleRate = 0;
  std::uint16_t bitsPerSample = 0;
  std::uint16_t blockAlign = 0; // bytes per frame
};

// A chunk of the file that is neither the format nor the data: where its body lies.
struct WavChunkPlace {
  std::array<char, 4> tag;
  std::uint64_t offset = 0; // of the body
  std::uint32_t size = 0;
  bool afterData = false;
};

// Where the parts of a WAV file lie.
struct WavLayout {
  WavFormat format;
  std::vector<std::uint8_t> formatChunk; // as stored; written back unchanged
  std::uint64_t dataOffset = 0;
  std::uint32_t dataSize = 0;             // what is there to read, in whole frames
  std::vector<WavChunkPlace> otherChunks; // in the file's order
  std::vector<std::string> warnings;      // where the file is read otherwise than it says
  std::uint64_t FrameCount() const { return dataSize / format.blockAlign; }
};

// The readers and writers throw rtl::Exception saying what is wrong or missing.

// Reads the chunk list of the stream, which must be seekable. The RIFF chunk's size bounds it:
// what follows is no part of the WAV and is not read. A RIFF or data chunk that runs past the
// end of the file (a placeholder size written where the writer could not go back, as into a
// pipe, or a file cut short) is read to the end, the data in whole frames and with a warning.
WavLayout ReadWavLayout(std::istream& in);

// The data of a WAV stream, read in whole frames. Its errors start with `name` when there is one.
class WavReader {
public:
  explicit WavReader(std::istream& in, std::string name = {});

  const WavLayout& Layout() const { return layout_; }
  // Reads as many whole frames as fit into `buffer`; answers the bytes read, 0 at the end.
  std::size_t Read(std::span<std::uint8_t> buffer);
  // Bytes of another chunk's body from `from` on; the reading of the data goes on after it.
  std::vector<std::uint8_t> ReadChunk(const WavChunkPlace& chunk, std::uint64_t from,
                                      std::size_t count);

private:
  std::istream& in_;
  std::string name_;
  WavLayout layout_;
  std::uint64_t left_ = 0;
};

// Writes a WAV stream: the source's format and other chunks, around data written in blocks.
// The sizes are written first as the source's, so that a stream that cannot seek (a pipe)
// needs no going back when every frame comes back. Its errors start with `name` when there is
// one.
class WavWriter {
public:
  WavWriter(std::ostream& out, WavReader& source, std::string name = {});

  void Write(std::span<const std::uint8_t> frames);
  // Ends the data, adds the chunks that followed it and settles the sizes.
  void Finish();

private:
  void CopyChunks(bool afterData);

  std::ostream& out_;
  WavReader& source_;
  std::string name_;
  std::uint64_t dataSizeAt_ = 0;
  std::uint64_t dataSize_ = 0;
};

// A whole file in memory, for small files.
struct WavFile {
  WavFormat format;
  std::vector<std::uint8_t> data;
  std::size_t FrameCount() const { return data.size() / format.blockAlign; }
};

WavFile ParseWav(std::span<const std::uint8_t> bytes);
