// The stand-in Winamp host: plays a WAV file through a Winamp DSP library and writes the result.
//   wadsp-host [options] <dsp library> <input.wav> <output.wav>

#include "command_line.h"
#include "dsp_library.h"
#include "dsp_play.h"
#include "host_options.h"
#include "output_file.h"
#include "play_progress.h"
#include "test_clip.h"
#include "utf8_path.h"
#include "wav_files.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// One Init .. Quit run over the file; the output is written when there is one.
void PlayCycle(winampDSPModule& module, const HostOptions& options, OutputFile* outputFile) {
  WavInputFile input(options.input);
  WavReader& reader = input.Reader();
  std::optional<WavOutputFile> output;
  if (outputFile) output.emplace(*outputFile, reader);
  const WavFormat& format = reader.Layout().format;
  std::optional<PlayProgress> progress;
  if (output &&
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

// A file that cannot be played is reported before anything else, and how it is read otherwise
// than it says, once.
void CheckInput(const std::filesystem::path& path) {
  WavInputFile input(path);
  for (const std::string& warning : input.Reader().Layout().warnings)
    std::cerr << "wadsp-host: warning: " << PathText(path) << ": " << warning << "\n";
}

void Run(const HostOptions& options) {
  CheckInput(options.input);
  // An output that cannot be written, or that is the input or the library, is refused before
  // the library is loaded.
  const KeptFile kept[] = {{options.input, "input file"}, {options.library, "plug-in library"}};
  OutputFile output(options.output, kept);
  const WinampDspLibrary library(options.library);
  for (std::int32_t cycle = 1; cycle < options.cycles; ++cycle)
    PlayCycle(library.Module(), options, nullptr);
  PlayCycle(library.Module(), options, &output);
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
