/*
 * Turns the command line into HostOptions in one pass from left to right, then checks that the
 * collected file names fit the chosen mode. Options and files may be mixed in any order, and a
 * repeated option keeps its last value. Whatever cannot be followed throws UsageError.
 */
#include "host_options.h"

#include "utf8_path.h"

#include <charconv>
#include <vector>

const char kHostUsage[] =
    "usage: wadsp-host [options] <dsp library> <input.wav> <output.wav>\n"
    "       wadsp-host --make-clip <clip.wav>\n"
    "\n"
    "Plays a PCM WAV file (8, 16, 24 or 32 bits, any channel count and rate) through a Winamp\n"
    "DSP plug-in library as Winamp does: Init, ModifySamples block by block, Quit. Writes what\n"
    "the plug-in hands back as a WAV file of the same format; chunks other than the format and\n"
    "the samples (LIST metadata and the like) are carried over.\n"
    "\n"
    "  --block-frames N  frames per ModifySamples call (default 576)\n"
    "  --config          call Config after each Init\n"
    "  --cycles N        Init .. Quit runs over the file (default 1); the last run is written\n"
    "  --progress        show progress on standard error even when it is no terminal\n"
    "                    (inputs longer than 5 s; shown by default on a terminal)\n"
    "  --make-clip FILE  write the built-in test clip (8 s of tones and noise, 16-bit stereo,\n"
    "                    44100 Hz) to FILE and play nothing\n"
    "  --help            show this text\n";

namespace {

std::int32_t PositiveNumber(const std::string& option, const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character that does not fit, so "12x" is caught by the end check
  // and "5000000000" by the range error. "0" and "-5" parse but are refused as not positive.
  if (error != std::errc() || end != text.data() + text.size() || value <= 0)
    throw UsageError(option + " needs a positive number, not '" + text + "'");
  return value;
}

} // namespace

HostOptions ParseHostOptions(std::span<const std::string> args) {
  HostOptions options;
  std::vector<std::filesystem::path> files;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Steps i past the value, so the loop does not read it again as an argument. The value is
    // taken as it stands, even if it begins with "--". arg stays bound to the option's own text,
    // which the error messages name.
    const auto value = [&]() -> const std::string& {
      if (i + 1 == args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    if (arg == "--block-frames")
      options.play.blockFrames = PositiveNumber(arg, value());
    else if (arg == "--cycles")
      options.cycles = PositiveNumber(arg, value());
    else if (arg == "--config")
      options.play.callConfig = true;
    else if (arg == "--progress")
      options.progress = true;
    else if (arg == "--help")
      options.help = true;
    else if (arg == "--make-clip")
      options.clip = PathFromUtf8(value());
    else if (arg.starts_with("--"))
      throw UsageError("unknown option " + arg);
    else
      files.push_back(PathFromUtf8(arg));
  }
  // Help needs no files, so it returns before they are counted; a bad option anywhere on the line
  // has already thrown.
  if (options.help) return options;
  // An empty path means that no clip was asked for.
  if (!options.clip.empty()) {
    if (!files.empty()) throw UsageError("--make-clip takes no other files");
    return options;
  }
  if (files.size() != 3) throw UsageError("expected a DSP library, an input and an output file");
  options.library = files[0];
  options.input = files[1];
  options.output = files[2];
  return options;
}
