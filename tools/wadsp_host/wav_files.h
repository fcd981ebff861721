#pragma once

// WAV files on disk, read and written through large buffers. Errors name the file.

#include "output_buffer.h"
#include "output_file.h"
#include "wav_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <vector>

class WavInputFile {
public:
  // Throws rtl::Exception naming the file when it cannot be read or is no usable WAV file.
  explicit WavInputFile(const std::filesystem::path& path);

  WavReader& Reader() { return *reader_; }

private:
  std::vector<char> buffer_;
  std::ifstream file_;
  std::optional<WavReader> reader_;
};

// Written safely into `file` (see OutputFile): the output appears, or is replaced, only when
// Finish succeeds.
class WavOutputFile {
public:
  WavOutputFile(OutputFile& file, WavReader& source);

  WavWriter& Writer() { return *writer_; }
  void Finish();

private:
  OutputFile& file_;
  OutputFileBuffer buffer_;
  std::ostream stream_;
  std::optional<WavWriter> writer_;
};
