// The stand-in Winamp host: plays a WAV file through a Winamp DSP library and writes the result.
//   wadsp-host [options] <dsp library> <input.wav> <output.wav>

#include "dsp_library.h"
#include "dsp_play.h"
#include "host_options.h"
#include "wav_file.h"

#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

void Run(const HostOptions& options) {
  WavFile wav = ReadWavFile(options.input);
  std::vector<std::uint8_t> played;
  {
    const WinampDspLibrary library(options.library);
    for (std::int32_t cycle = 0; cycle < options.cycles; ++cycle)
      played = PlayThroughModule(library.Module(), wav, options.play);
  }
  wav.data = std::move(played);
  WriteWavFile(options.output, wav);
}

} // namespace

int main(int argc, char** argv) {
  try {
    Run(ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc)));
  } catch (const UsageError& error) {
    std::cerr << "wadsp-host: " << error.Message() << "\n" << kHostUsage;
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "wadsp-host: " << error.what() << "\n";
    return 1;
  } catch (...) {
    std::cerr << "wadsp-host: unexpected failure\n";
    return 1;
  }
  return 0;
}
