// Renders the skinned editor to a PNG file without a window system:
//   editor-snapshot [--program N] [--pointer X,Y] [--counter N] OUTPUT.png
//   editor-snapshot --help

#include "editor_session.h"
#include "tool_arguments.h"

#include "platform/gfx/png.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>

namespace {

bool WriteFile(const std::string& path, const std::vector<std::byte>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
  TSnapshotOptions options;
  if (const std::optional<int> exitCode = ReadSnapshotArguments(argc, argv, options))
    return *exitCode;
  try {
    const auto png = gfx::WritePng(RenderEditor(options.state), gfx::TPngChannels::pcRgb);
    if (!WriteFile(options.output, png)) {
      std::fprintf(stderr, "editor-snapshot: cannot write %s\n", options.output.c_str());
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "editor-snapshot: %s\n", e.what());
    return 1;
  }
  return 0;
}
