#pragma once

#include "output_file.h"

#include <cstdint>
#include <streambuf>
#include <vector>

// A stream buffer that writes into an output file through a buffer of its own. The file's
// errors are its exceptions, which a stream with exceptions(std::ios::badbit) passes on.
class OutputFileBuffer : public std::streambuf {
public:
  OutputFileBuffer(OutputFile& file, std::size_t bufferSize);

protected:
  int_type overflow(int_type c) override;
  int sync() override;
  pos_type seekoff(off_type offset, std::ios_base::seekdir from,
                   std::ios_base::openmode which) override;
  pos_type seekpos(pos_type position, std::ios_base::openmode which) override;

private:
  void Drain();

  OutputFile& file_;
  std::vector<char> buffer_;
  std::uint64_t bufferAt_ = 0; // where in the file the buffer's first byte goes
};
