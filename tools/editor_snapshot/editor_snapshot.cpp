// Renders the skinned editor to a PNG file without a window system:
//   editor-snapshot [--program N] [--pointer X,Y] [--counter N] OUTPUT.png
//   editor-snapshot --help

#include "editor_session.h"
#include "output_file.h"
#include "tool_arguments.h"

#include "platform/gfx/png.h"

#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
  TSnapshotOptions options;
  if (const std::optional<int> exitCode = ReadSnapshotArguments(argc, argv, options))
    return *exitCode;
  try {
    const auto png = gfx::WritePng(RenderEditor(options.state), gfx::TPngChannels::pcRgb);
    WriteWholeFile(options.output, png);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "editor-snapshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
