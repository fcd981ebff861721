// The stand-in Winamp host: plays a WAV file through a Winamp DSP library and writes the result.
//   wadsp-host [options] <dsp library> <input.wav> <output.wav>

#include "command_line.h"
#include "dsp_library.h"
#include "dsp_play.h"
#include "host_options.h"
#include "output_file.h"
#include "play_progress.h"
#include "test_clip.h"
#include "wav_files.h"

#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// One Init .. Quit run over the file; the output is written when there is one.
void PlayCycle(winampDSPModule& module, const HostOptions& options, bool writeOutput) {
  WavInputFile input(options.input);
  WavReader& reader = input.Reader();
  std::optional<WavOutputFile> output;
  if (writeOutput) output.emplace(options.output, reader);
  const WavFormat& format = reader.Layout().format;
  std::optional<PlayProgress> progress;
  if (writeOutput &&
      PlayProgress::Wanted(options.progress, reader.Layout().FrameCount(), format.sampleRate))
    progress.emplace(std::cerr, reader.Layout().FrameCount(), format.sampleRate);

  const FrameSink sink = [&output](std::span<const std::uint8_t> frames) {
    if (output) output->Writer().Write(frames);
  };
  PlayProgressReport report;
  if (progress) report = [&progress](std::uint64_t frames) { progress->Update(frames); };
  PlayThroughModule(module, reader, sink, options.play, report);
  if (progress) progress->Finish();
  if (output) output->Finish();
}

void Run(const HostOptions& options) {
  // A file that cannot be played, or an output that is the input, is reported before the
  // library is loaded.
  WavInputFile{options.input};
  RefuseOutputThatIsInput(options.input, options.output);
  const WinampDspLibrary library(options.library);
  for (std::int32_t cycle = 0; cycle < options.cycles; ++cycle)
    PlayCycle(library.Module(), options, cycle + 1 == options.cycles);
}

} // namespace

int main(int argc, char** argv) {
  try {
    const HostOptions options = ParseHostOptions(CommandLineArguments(argc, argv));
    if (options.help) {
      std::cout << kHostUsage;
      return 0;
    }
    if (!options.clip.empty()) {
      WriteTestClip(options.clip);
      return 0;
    }
    Run(options);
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
