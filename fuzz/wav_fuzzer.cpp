// WAV files as the stand-in host reads them before it plays them.

#include "fuzz_target.h"

#include "platform/rtl/exception.h"
#include "wav_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const WavFile wav = ParseWav({data, size});
    // What was read writes back and reads again as the same.
    const WavFile again = ParseWav(WavBytes(wav));
    if (again.data != wav.data || again.formatChunk != wav.formatChunk) std::abort();
  } catch (const rtl::Exception&) {
  }
  return 0;
}
