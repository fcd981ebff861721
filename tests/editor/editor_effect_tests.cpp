/*
 * Checks how changes in the effect reach an open editor, and how program names are cut to fit its
 * read-out. Changes made on the editor's own thread show at once, as a new text, a fade or an
 * invalid buffer. Those from another thread must leave the editor as it is until its timer ticks.
 */
#include "EditorFixture.h"
#include "editor/BrovaneGUIProgramName.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using EditorEffectTest = EditorTest;

// Up to 18 characters are shown as they are, so the 16 of the first name keep their category.
// Longer names keep what follows the colon, which may itself have 19 characters; without a colon
// the first 18 remain.
TEST(ProgramName, LongNamesLoseTheirCategory) {
  const std::pair<std::string, std::string> cases[] = {
      {"Mix: Just Colour", "Mix: Just Colour"},
      {"Drums: Monster Kick", "Monster Kick"},
      {"Mix: Not so Subtle Smile", "Not so Subtle Smile"},
      {"Special: good sound plsssss", "good sound plsssss"},
      {"Default", "Default"},
      {"eighteen chars: ab", "eighteen chars: ab"},
      {"no colon in this name at all", "no colon in this n"},
      {"Ab: cdefghijklmnopqrstuvwxyz0123", "cdefghijklmnopqrstuvwx"}, // start 5: 22 at most
      {"a name that ends with a colon:", ""},
      {"", ""},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(ShortenedProgramName(name), shown) << name;
}

TEST_F(EditorEffectTest, AParameterChangeRepaintsTheEditor) {
  TFmBrovane& editor = OpenEditor();
  // Painting makes the buffer valid, without which the check below could not show that the change
  // spoiled it.
  Paint(editor);
  Module().SetParameterAutomated(2, 12);
  EXPECT_FALSE(editor.Background->BufferValid());
}

TEST_F(EditorEffectTest, AProgramChangeShowsTheNameWithAFade) {
  TFmBrovane& editor = OpenEditor();
  Module().SetCurrentProgram(13);
  EXPECT_EQ(editor.LcdText, "Monster Kick");
  EXPECT_EQ(editor.AnimationCounter, 11);
}

TEST_F(EditorEffectTest, ChangesFromAnotherThreadWaitForTheNextTick) {
  TFmBrovane& editor = OpenEditor();
  editor.LcdText = "before";
  Paint(editor);
  // The join completes the change before the checks, so an untouched editor means that the change
  // is waiting, not that it has yet to happen.
  std::thread([this] { Module().SetCurrentProgram(13); }).join();
  EXPECT_EQ(editor.LcdText, "before");
  EXPECT_EQ(editor.AnimationCounter, 0);
  EXPECT_TRUE(editor.Background->BufferValid());

  std::thread([this] { Module().SetParameterAutomated(2, 12); }).join();
  EXPECT_TRUE(editor.Background->BufferValid());

  editor.TimerTimer(editor.Timer);
  EXPECT_EQ(editor.LcdText, "Monster Kick");
  EXPECT_EQ(editor.AnimationCounter, 10); // set to 11, then this tick
  EXPECT_FALSE(editor.Background->BufferValid());
}

} // namespace
