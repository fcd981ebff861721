// Renders the skinned editor to a PNG file without a window system:
//   editor-snapshot [--program N] [--pointer X,Y] [--counter N] OUTPUT.png
//   editor-snapshot --help

#include "editor_session.h"
#include "output_file.h"

#include "platform/gfx/png.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

namespace {

const char kUsage[] =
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

bool ParseInt(std::string_view text, std::int32_t& value) {
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && at == end;
}

bool ParsePoint(std::string_view text, vcl::TPoint& point) {
  const auto comma = text.find(',');
  return comma != std::string_view::npos && ParseInt(text.substr(0, comma), point.X) &&
         ParseInt(text.substr(comma + 1), point.Y);
}

struct TOptions {
  TEditorState state;
  std::string output;
  bool help = false;
};

bool ParseOptions(int argc, char** argv, TOptions& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--help") {
      options.help = true;
    } else if (arg == "--program" && hasValue) {
      if (!ParseInt(argv[++i], options.state.Program) || options.state.Program < 0) return false;
    } else if (arg == "--counter" && hasValue) {
      if (!ParseInt(argv[++i], options.state.AnimationCounter) ||
          options.state.AnimationCounter < 0)
        return false;
    } else if (arg == "--pointer" && hasValue) {
      vcl::TPoint point;
      if (!ParsePoint(argv[++i], point)) return false;
      options.state.Pointer = point;
    } else if (options.output.empty() && !arg.starts_with("--")) {
      options.output = arg;
    } else {
      return false;
    }
  }
  return options.help || !options.output.empty();
}

} // namespace

int main(int argc, char** argv) {
  TOptions options;
  if (!ParseOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (options.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  try {
    const auto png = gfx::WritePng(RenderEditor(options.state), gfx::TPngChannels::pcRgb);
    WriteWholeFile(options.output, png);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "editor-snapshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
