#pragma once

// WAV files on disk, read and written through large buffers.

#include "wav_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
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

// Removed again unless it was finished.
class WavOutputFile {
public:
  WavOutputFile(const std::filesystem::path& path, WavReader& source);
  ~WavOutputFile();
  WavOutputFile(const WavOutputFile&) = delete;
  WavOutputFile& operator=(const WavOutputFile&) = delete;

  WavWriter& Writer() { return *writer_; }
  void Finish();

private:
  std::filesystem::path path_;
  std::vector<char> buffer_;
  std::ofstream file_;
  std::optional<WavWriter> writer_;
  bool finished_ = false;
};
