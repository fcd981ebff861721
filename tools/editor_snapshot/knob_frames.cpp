// Writes the knobs' frames that this build's editor draws for every factory program and every
// step of the glide into it, the table that the editor's tests hold every build to:
//   knob-frames OUTPUT.txt

#include "editor_session.h"
#include "knob_frame_table.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// Beside the output first, renamed over it when whole.
bool WriteTable(const std::filesystem::path& output, const std::string& table) {
  std::filesystem::path partial = output;
  partial += ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << table;
    if (!out.flush()) return false;
  }
  std::error_code error;
  std::filesystem::rename(partial, output, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: knob-frames OUTPUT.txt\n");
    return 2;
  }
  try {
    TEditorSession session;
    if (!WriteTable(argv[1], DrawKnobFrameTable(session.Module(), session.Editor()))) {
      std::fprintf(stderr, "knob-frames: cannot write %s\n", argv[1]);
      return 1;
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knob-frames: %s\n", e.what());
    return 1;
  }
  return 0;
}
