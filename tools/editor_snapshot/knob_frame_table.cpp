/*
 * Steps each program through its glide, repaints the editor at each tick and writes the knobs'
 * frame numbers as one row of text.
 */
#include "knob_frame_table.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIKnobs.h"

#include <cstdint>
#include <sstream>

namespace {

// The glide's ticks after a program change.
constexpr std::int32_t kGlideTicks = 11;

} // namespace

std::string DrawKnobFrameTable(TBrovaneDataModule& module, TFmBrovane& editor,
                               const TKnobFramesPainted& painted) {
  std::string table = "# program counter: the frames of knobs 0 to 14\n";
  for (std::int32_t program = 0; program < module.numPrograms(); ++program) {
    module.SetCurrentProgram(program);
    // Counts down from 10 to 0, so each program gets 11 rows and the last shows the knobs at rest.
    for (std::int32_t n = kGlideTicks - 1; n >= 0; --n) {
      editor.AnimationCounter = n;
      editor.Background->Invalidate();
      editor.Background->PaintBuffer();
      std::ostringstream line;
      line << program << ' ' << n << ':';
      for (const TKnob& knob : kKnobTable)
        line << ' ' << editor.KnobFrameIndex(static_cast<std::uint32_t>(knob.Parameter));
      // The callback is optional and gets the row without its line end.
      if (painted) painted(line.str(), editor.Background->Buffer());
      table += line.str() + '\n';
    }
  }
  return table;
}
