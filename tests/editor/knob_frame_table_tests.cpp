// The knobs' frames for every factory program and every step of the glide into it, against the
// table that the native build draws (knob_frames.txt), under the x87 control words that hosts
// leave on their window thread; and the whole painted face the same under each of them.
//
// After a change to the frames, the native build rewrites the table: build its target
// regenerate_knob_frames.

#include "EditorFixture.h"
#include "editor/BrovaneGUIKnobs.h"
#include "platform/rtl/fpu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a host may leave loaded: Microsoft's runtime (53 bits), the power-on word (64 bits),
// the word our host component loads for its plug-ins, and what a Direct3D device leaves
// (24 bits).
constexpr std::uint16_t kHostControlWords[] = {0x027F, 0x037F, 0x133F, 0x007F};
constexpr int kGlideTicks = 11;

// One painted state: the program, the counter at paint time, the frames in knob order and a
// digest of the whole buffer.
struct TPaintedState {
  std::string frames;
  std::uint64_t digest;
};

std::uint64_t Digest(const gfx::TBitmap32& buffer) {
  std::uint64_t hash = 1469598103934665603ull; // FNV-1a
  for (int y = 0; y < buffer.Height(); ++y)
    for (const gfx::TColor32 pixel : buffer.ScanLine(y)) {
      hash ^= pixel;
      hash *= 1099511628211ull;
    }
  return hash;
}

class KnobFrameTable : public EditorTest {
protected:
  // A fresh effect, its factory bank read, and its editor: from the editor's first values
  // (all 0) into program 0, then from each program into the next, the paints at counters 10
  // down to 0 that the timer's ticks cause.
  std::vector<TPaintedState> PaintEveryProgram() {
    effect_.reset();
    effect_ = std::make_unique<brovane_testing::TBrovaneEffect>();
    effect_->Open();
    TFmBrovane& editor = OpenEditor();
    std::vector<TPaintedState> states;
    for (std::int32_t program = 0; program < Module().numPrograms(); ++program) {
      Module().SetCurrentProgram(program);
      for (std::int32_t n = kGlideTicks - 1; n >= 0; --n) {
        editor.AnimationCounter = n;
        const std::uint64_t digest = Digest(Paint(editor));
        std::ostringstream line;
        line << program << ' ' << n << ':';
        for (const TKnob& knob : kKnobTable)
          line << ' ' << editor.KnobFrameIndex(static_cast<std::uint32_t>(knob.Parameter));
        states.push_back({line.str(), digest});
      }
    }
    return states;
  }

  // The same, with the host's control word loaded from the effect's creation on; the test's own
  // word is back before anything is checked.
  std::vector<TPaintedState> PaintEveryProgramUnder(std::uint16_t word) {
    const rtl::TFpuControlWordGuard own; // also when a failure ends the painting early
    rtl::LoadFpuControlWord(word);
    return PaintEveryProgram();
  }
};

std::string FramesText(const std::vector<TPaintedState>& states) {
  std::string text = "# program counter: the frames of knobs 0 to 14\n";
  for (const TPaintedState& s : states) text += s.frames + '\n';
  return text;
}

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Beside the target first, renamed over it when whole.
void WriteTable(const std::string& path, const std::string& text) {
  const std::string partial = path + ".partial";
  {
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << text;
    ASSERT_TRUE(out.good()) << partial;
  }
  ASSERT_EQ(std::rename(partial.c_str(), path.c_str()), 0) << path;
}

// The first line where the frames differ from the table's, or "".
std::string FirstDifference(const std::string& table, const std::string& drawn) {
  std::istringstream a(table), b(drawn);
  std::string expected, got;
  for (int line = 1;; ++line) {
    const bool more = static_cast<bool>(std::getline(a, expected));
    const bool moreDrawn = static_cast<bool>(std::getline(b, got));
    if (!more && !moreDrawn) return "";
    if (expected != got || more != moreDrawn)
      return "line " + std::to_string(line) + ": table \"" + expected + "\", drawn \"" + got + "\"";
  }
}

TEST_F(KnobFrameTable, TheTableIsWhatThisBuildDraws) {
  const std::string drawn = FramesText(PaintEveryProgram());
  if (const char* out = std::getenv("BROVANE_WRITE_KNOB_FRAMES")) WriteTable(out, drawn);
  EXPECT_EQ(FirstDifference(ReadFile(KNOB_FRAME_TABLE), drawn), "")
      << "after a change to the frames, rewrite " << KNOB_FRAME_TABLE
      << " with the native build's target regenerate_knob_frames";
}

TEST_F(KnobFrameTable, EveryHostControlWordDrawsTheTablesFramesAndTheSameFace) {
  const std::string table = ReadFile(KNOB_FRAME_TABLE);
  const std::vector<TPaintedState> own = PaintEveryProgram();
  for (const std::uint16_t word : kHostControlWords) {
    const std::vector<TPaintedState> states = PaintEveryProgramUnder(word);
    EXPECT_EQ(FirstDifference(table, FramesText(states)), "") << std::hex << "word 0x" << word;
    ASSERT_EQ(states.size(), own.size());
    for (std::size_t i = 0; i < states.size(); ++i)
      EXPECT_EQ(states[i].digest, own[i].digest)
          << std::hex << "word 0x" << word << ", the face at " << states[i].frames;
  }
}

} // namespace
