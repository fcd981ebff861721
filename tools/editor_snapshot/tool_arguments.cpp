/*
 * Turns a command line into stored options or an exit code. Each public reader hands Answer its
 * usage text and value options; ReadCommandLine walks the arguments, and the options' callbacks
 * write parsed values straight into the caller's state. Bad input travels as a TRefusal from any
 * depth and becomes a message, the usage and code 2 in one place, while other exceptions give code
 * 1. An empty optional tells the caller to go on.
 */
#include "tool_arguments.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <limits>
#include <span>
#include <stdexcept>
#include <string_view>

namespace {

const char kSnapshotUsage[] =
    "usage: editor-snapshot [--program N] [--pointer X,Y] [--counter N] OUTPUT.png\n"
    "       editor-snapshot --help\n"
    "\n"
    "Renders the skinned editor to a PNG file without a window system.\n"
    "\n"
    "  --program N    the factory program shown, 0 .. 44 (default 0)\n"
    "  --pointer X,Y  rests the pointer at that client point; its hover read-out shows\n"
    "  --counter N    ticks left of the fade and glide at paint time, 0 or more (default 0, at\n"
    "                 rest)\n"
    "  --help         show this text\n";

const char kCharactersUsage[] =
    "usage: lcd-characters OUTPUT.png\n"
    "       lcd-characters --help\n"
    "\n"
    "Draws every character that the editor's read-outs show, in the read-out's font on its\n"
    "colours, enlarged six times without smoothing, to a PNG file.\n"
    "\n"
    "  --help  show this text\n";

constexpr std::int32_t kLeast = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMost = std::numeric_limits<std::int32_t>::max();

// A command line that the tool cannot follow; the message names the argument and says why.
class TRefusal : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The text as a whole number from least to most. `where`, the option with its value, begins
// the message of a refusal.
std::int32_t WholeNumber(const std::string& where, std::string_view text, std::int32_t least,
                         std::int32_t most) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  const std::string quoted = "\"" + std::string(text) + "\"";
  // from_chars stops at the first character that does not fit, so "12x" leaves `at` on the x and
  // is refused here. An overflowing 99999999999 has all its digits consumed and goes on to the
  // range check, with value still 0.
  if (error == std::errc::invalid_argument || at != end)
    throw TRefusal(where + ": " + quoted + " is not a whole number");
  if (error == std::errc::result_out_of_range || value < least || value > most)
    throw TRefusal(where + ": " + quoted + " is out of range (" + std::to_string(least) + " to " +
                   std::to_string(most) + ")");
  return value;
}

vcl::TPoint Point(const std::string& where, std::string_view text) {
  // Splits at the first comma: "3,4,5" gives "3" and "4,5", and the second part is refused as no
  // whole number. Negative coordinates pass.
  const auto comma = text.find(',');
  if (comma == std::string_view::npos)
    throw TRefusal(where + ": not X,Y (two whole numbers and a comma)");
  return {WholeNumber(where, text.substr(0, comma), kLeast, kMost),
          WholeNumber(where, text.substr(comma + 1), kLeast, kMost)};
}

// An option that takes the next argument as its value; `apply` gets the option with its value
// (for messages) and the value.
struct TValueOption {
  std::string_view name;
  std::function<void(const std::string& where, std::string_view value)> apply;
};

struct TCommandLine {
  bool help = false;
  std::string output;
};

// --help, the value options and one output file, in any order; raises TRefusal.
TCommandLine ReadCommandLine(int argc, const char* const* argv,
                             std::span<const TValueOption> valueOptions) {
  TCommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto option = std::ranges::find(valueOptions, arg, &TValueOption::name);
    if (arg == "--help") {
      // Reading goes on, so a bad argument after --help still ends in a refusal.
      line.help = true;
    } else if (option != valueOptions.end()) {
      if (i + 1 == argc) throw TRefusal(arg + " needs a value");
      // The next argument is the value whatever it looks like: "--pointer -5,3" works, and
      // "--counter --help" is refused as a bad number instead of showing the usage.
      const std::string_view value = argv[++i];
      // Applied at once, so a repeated option overwrites the earlier value, and a later refusal
      // leaves the values already stored in place.
      option->apply(arg + " " + std::string(value), value);
    } else if (arg.starts_with("--")) {
      throw TRefusal(arg + ": no such option");
    } else if (!line.output.empty()) {
      throw TRefusal(arg + ": a second output file (the first is " + line.output + ")");
    } else {
      line.output = arg;
    }
  }
  // Checked after the loop because the file may stand anywhere on the line. An empty argument
  // leaves the output empty too and does not count as a file.
  if (!line.help && line.output.empty()) throw TRefusal("no output file given");
  return line;
}

// The exit code when the tool stops after reading its command line; its output otherwise.
std::optional<int> Answer(const char* tool, const char* usage, int argc, const char* const* argv,
                          std::span<const TValueOption> valueOptions, std::string& output) {
  try {
    TCommandLine line = ReadCommandLine(argc, argv, valueOptions);
    if (!line.help) {
      // Set only when the tool goes on; after help or a refusal the caller's string is unchanged.
      output = std::move(line.output);
      return std::nullopt;
    }
    std::fputs(usage, stdout);
    return 0;
  } catch (const TRefusal& refusal) {
    std::fprintf(stderr, "%s: %s\n\n%s", tool, refusal.what(), usage);
    return 2;
  } catch (const std::exception& e) { // the effect that knows the programs did not open
    std::fprintf(stderr, "%s: %s\n", tool, e.what());
    return 1;
  }
}

} // namespace

std::optional<int> ReadSnapshotArguments(int argc, const char* const* argv,
                                         TSnapshotOptions& options) {
  TEditorState& state = options.state;
  const TValueOption valueOptions[] = {
      {"--program",
       [&](const std::string& where, std::string_view value) {
         // The program count is asked for only when --program is given, so --help alone does not
         // depend on it.
         state.Program = WholeNumber(where, value, 0, FactoryProgramCount() - 1);
       }},
      {"--pointer", [&](const std::string& where,
                        std::string_view value) { state.Pointer = Point(where, value); }},
      {"--counter",
       [&](const std::string& where, std::string_view value) {
         state.AnimationCounter = WholeNumber(where, value, 0, kMost);
       }},
  };
  return Answer("editor-snapshot", kSnapshotUsage, argc, argv, valueOptions, options.output);
}

std::optional<int> ReadCharactersArguments(int argc, const char* const* argv) {
  std::string output;
  return Answer("lcd-characters", kCharactersUsage, argc, argv, {}, output);
}
