// The knobs' frames for every factory program and every step of the glide into it, against the
// table that the native build draws (knob_frames.txt), under the x87 control words that hosts
// leave on their window thread; and the whole painted face the same under each of them.
//
// After a change to the frames, the native build rewrites the table with knob-frames: build its
// target regenerate_knob_frames.

#include "EditorFixture.h"
#include "knob_frame_table.h"

#include "platform/rtl/fpu.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What a host may leave loaded: Microsoft's runtime (53 bits), the power-on word (64 bits),
// the word our host component loads for its plug-ins, and what a Direct3D device leaves
// (24 bits).
constexpr std::uint16_t kHostControlWords[] = {0x027F, 0x037F, 0x133F, 0x007F};

// One painted state: its line of the table and a digest of the whole buffer.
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
  // A fresh effect, its factory bank read, and its editor, through every program.
  std::vector<TPaintedState> PaintEveryProgram() {
    effect_.reset();
    effect_ = std::make_unique<brovane_testing::TBrovaneEffect>();
    effect_->Open();
    std::vector<TPaintedState> states;
    table_ = DrawKnobFrameTable(Module(), OpenEditor(),
                                [&](const std::string& line, const gfx::TBitmap32& buffer) {
                                  states.push_back({line, Digest(buffer)});
                                });
    return states;
  }

  // The same, with the host's control word loaded from the effect's creation on; the test's own
  // word is back before anything is checked.
  std::vector<TPaintedState> PaintEveryProgramUnder(std::uint16_t word) {
    const rtl::TFpuControlWordGuard own; // also when a failure ends the painting early
    rtl::LoadFpuControlWord(word);
    return PaintEveryProgram();
  }

  // The table of the last run through the programs.
  std::string table_;
};

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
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
  PaintEveryProgram();
  EXPECT_EQ(FirstDifference(ReadFile(KNOB_FRAME_TABLE), table_), "")
      << "after a change to the frames, rewrite " << KNOB_FRAME_TABLE
      << " with the native build's target regenerate_knob_frames";
}

TEST_F(KnobFrameTable, EveryHostControlWordDrawsTheTablesFramesAndTheSameFace) {
  const std::string table = ReadFile(KNOB_FRAME_TABLE);
  const std::vector<TPaintedState> own = PaintEveryProgram();
  for (const std::uint16_t word : kHostControlWords) {
    const std::vector<TPaintedState> states = PaintEveryProgramUnder(word);
    EXPECT_EQ(FirstDifference(table, table_), "") << std::hex << "word 0x" << word;
    ASSERT_EQ(states.size(), own.size());
    for (std::size_t i = 0; i < states.size(); ++i)
      EXPECT_EQ(states[i].digest, own[i].digest)
          << std::hex << "word 0x" << word << ", the face at " << states[i].frames;
  }
}

} // namespace
