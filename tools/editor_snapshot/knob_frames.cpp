// Writes the knobs' frames that this build's editor draws for every factory program and every
// step of the glide into it, the table that the editor's tests hold every build to:
//   knob-frames OUTPUT.txt

#include "editor_session.h"
#include "knob_frame_table.h"
#include "output_file.h"

#include <cstdio>
#include <exception>
#include <span>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: knob-frames OUTPUT.txt\n");
    return 2;
  }
  try {
    TEditorSession session;
    const std::string table = DrawKnobFrameTable(session.Module(), session.Editor());
    WriteWholeFile(argv[1], std::as_bytes(std::span(table)));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "knob-frames: %s\n", e.what());
    return 1;
  }
  return 0;
}
