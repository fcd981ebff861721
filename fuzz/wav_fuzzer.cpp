// WAV files as the stand-in host streams them: the chunk list, the data in blocks, the other
// chunks carried over into the file it writes; and the whole-file reader.

#include "fuzz_target.h"

#include "platform/rtl/exception.h"
#include "wav_file.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// What is read, written back, reads as the same data.
void Stream(const std::string& file) {
  std::istringstream in(file);
  WavReader reader(in);
  for (const WavChunkPlace& chunk : reader.Layout().otherChunks)
    (void)reader.ReadChunk(chunk, 0, chunk.size);
  std::ostringstream out;
  WavWriter writer(out, reader);
  std::vector<std::uint8_t> block(4096), all;
  for (std::size_t read; (read = reader.Read(block)) > 0;) {
    writer.Write({block.data(), read});
    all.insert(all.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(read));
  }
  writer.Finish();
  if (ParseWav(BytesOf(out.str())).data != all) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file(reinterpret_cast<const char*>(data), size);
  try {
    (void)ParseWav({data, size});
  } catch (const rtl::Exception&) {
  }
  try {
    Stream(file);
  } catch (const rtl::Exception&) {
  }
  return 0;
}
