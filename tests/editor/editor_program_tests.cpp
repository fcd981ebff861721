// The program menu and renaming the current program in the read-out.

#include "GestureFixture.h"
#include "MenuChoice.h"
#include "editor/BrovaneGUIProgramName.h"
#include "platform/os/mouse.h"
#include "platform/vcl/Menus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace face_points;

class ProgramTest : public GestureTest {
protected:
  void DoubleClickAt(vcl::TPoint p) {
    PointerTo(Screen(p));
    Editor().BackgroundDblClick(Editor().Background);
  }
  void Type(char key) { Editor().Edit->OnKeyPress(Editor().Edit, key); }
  // A left click as the system delivers it to the field's window, at a point of its client area.
  void ClickInField(std::int32_t x) {
    const os::WindowHandle field = Editor().Edit->Handle();
    const std::intptr_t at = os::LParamFromPoint({x, 10});
    os::SendWindowMessage(field, os::kWmLButtonDown, os::kMkLButton, at);
    os::SendWindowMessage(field, os::kWmLButtonUp, 0, at);
  }
  // A key typed while the field has the focus.
  void TypeIntoField(char key) {
    os::SendWindowMessage(Editor().Edit->Handle(), os::kWmChar, static_cast<unsigned char>(key), 0);
  }
  // Away from the pointer, which would pick the item under it in a real menu.
  void PopUp() {
    PointerTo(kParkedPointer);
    Editor().PopupPreset->Popup(0, 0);
  }
  // The menu as it pops up, dismissed.
  vcl::TMenuItem& PoppedItem(int index) {
    MenuChoice dismiss(-1);
    PopUp();
    return *Editor().PopupPreset->Items().Items(index);
  }
};

TEST_F(ProgramTest, TheMenuListsEveryProgramWithTheCurrentOneChecked) {
  Module().SetCurrentProgram(9);
  PoppedItem(0);
  const vcl::TMenuItem& current = PoppedItem(9);
  ASSERT_EQ(Editor().PopupPreset->Items().Count(), Module().numPrograms()); // built once
  EXPECT_TRUE(current.Checked);
  EXPECT_TRUE(current.RadioItem);
  EXPECT_EQ(current.Tag, 9);
  EXPECT_EQ(current.Caption, Module().Programs().Items(9).GetDisplayName());
  EXPECT_FALSE(PoppedItem(8).Checked);
}

TEST_F(ProgramTest, ChoosingAnItemSelectsItsProgramAndShowsItsName) {
  {
    MenuChoice choice(2);
    PopUp();
  }
  EXPECT_EQ(Module().CurrentProgram(), 2);
  EXPECT_EQ(Editor().LcdText, ShortenedProgramName(Module().GetCurrentProgramName()));
}

TEST_F(ProgramTest, ADoubleClickOnTheReadOutOpensTheFieldWithTheFullName) {
  Module().SetCurrentProgram(13);
  DoubleClickAt(kLcd);
  EXPECT_TRUE(Editor().Edit->GetVisible());
  EXPECT_TRUE(Editor().SwallowNextMouseDown);
  EXPECT_EQ(static_cast<std::string>(Editor().Edit->Text), "Drums: Monster Kick");
  EXPECT_EQ(Editor().Edit->GetSelStart(), 19);
  EXPECT_EQ(Editor().LcdText, "Drums: Monster Kick");
}

TEST_F(ProgramTest, RenamingASecondTimeShowsTheFullNameAgain) {
  Module().SetCurrentProgram(13);
  DoubleClickAt(kLcd);
  Press(kLcd, {vcl::TShiftStateElement::ssDouble}); // swallowed
  Press(kNothing);                                  // closes the field
  ASSERT_FALSE(Editor().Edit->GetVisible());
  Move(kLcd, {});
  ASSERT_EQ(Editor().LcdText, "Monster Kick");
  DoubleClickAt(kLcd);
  EXPECT_TRUE(Editor().Edit->GetVisible());
  EXPECT_EQ(Editor().LcdText, "Drums: Monster Kick");
  EXPECT_EQ(Editor().Edit->GetSelStart(), 19);
}

TEST_F(ProgramTest, TheReadOutDoesNotFadeInWhileTheFieldShows) {
  DoubleClickAt(kLcd);
  Move(kNothing, {});
  ASSERT_EQ(Editor().LcdText, "");
  Editor().AnimationCounter = 0;
  Move(kLowPull, {});
  EXPECT_NE(Editor().LcdText, "");
  EXPECT_EQ(Editor().AnimationCounter, 1); // a repaint at the next tick, no fade
}

TEST_F(ProgramTest, ADoubleClickElsewhereOpensNothing) {
  for (const vcl::TPoint p : {kLowPull, vcl::TPoint{335, 98}, vcl::TPoint{265, 109}}) {
    DoubleClickAt(p);
    EXPECT_FALSE(Editor().Edit->GetVisible());
    EXPECT_FALSE(Editor().SwallowNextMouseDown);
  }
}

TEST_F(ProgramTest, EnterRenamesTheProgramAndTheMenuShowsTheNewName) {
  Module().SetCurrentProgram(4);
  DoubleClickAt(kLcd);
  Editor().Edit->Text = std::string("My own sound");
  EXPECT_EQ(Editor().LcdText, "My own sound");
  Type('x'); // other characters are the field's own
  EXPECT_EQ(Module().GetCurrentProgramName(), Module().Programs().Items(4).GetDisplayName());
  Type(13);
  EXPECT_FALSE(Editor().Edit->GetVisible());
  EXPECT_EQ(Module().GetCurrentProgramName(), "My own sound");
  EXPECT_EQ(Editor().LcdText, "My own sound");
  const vcl::TMenuItem& item = PoppedItem(4);
  EXPECT_EQ(item.Caption, "My own sound");
  EXPECT_TRUE(item.Checked);
}

// The focus went elsewhere while the field was open; a click into the field gives it the keys
// again and puts the caret at the gap of the name, as the read-out draws it then, nearest to the
// click. "Default" is 39 dots wide at 10 points (D, e, f, a, u, l, t take 6, 6, 5, 6, 6, 5, 5
// with their gaps) and starts at 258 - 19 = 239; with k characters before the caret, those are
// drawn from 239, the caret at 241 + Round(1.05 x their width) and the rest two pixels after it.
// The field's left edge is at 198, so in the field the gaps lie at
//   caret at 7: 41 47 53 58 64 70 75 | 84      caret at 1: 41 | 49 57 62 68 74 79 84
//   caret at 3: 41 47 53 | 61 69 75 80 85      caret at 2: 41 47 | 56 63 69 75 80 85
//   caret at 0: | 43 51 57 62 68 74 79 84
TEST_F(ProgramTest, AClickInTheOpenFieldTakesTheKeysAndPutsTheCaretThere) {
  Module().SetCurrentProgramName("Default");
  DoubleClickAt(kLcd);
  ASSERT_EQ(Editor().Edit->GetSelStart(), 7);
  const struct {
    std::int32_t x;
    std::int32_t caret;
  } clicks[] = {{58, 3}, {2, 0}, {120, 7}, {47, 1}, {59, 2}, {63, 3}};
  for (const auto& click : clicks) {
    Editor().Background->SetFocus();
    ASSERT_FALSE(Editor().Edit->Focused());
    ClickInField(click.x);
    EXPECT_TRUE(Editor().Edit->Focused()) << click.x;
    EXPECT_EQ(Editor().Edit->GetSelStart(), click.caret) << click.x;
  }
  // On its way back to the field the pointer left a hover text in the read-out.
  Editor().LcdText = "Low Pull: 1 dB";
  ClickInField(61);
  EXPECT_EQ(Editor().LcdText, "Default");
  for (const char key : {'q', 'q', '\r'}) TypeIntoField(key);
  EXPECT_EQ(Module().GetCurrentProgramName(), "Defqqault");
  EXPECT_FALSE(Editor().Edit->GetVisible());
}

TEST_F(ProgramTest, EnterWithTheNameUnchangedStoresItAgain) {
  const std::string name = Module().GetCurrentProgramName();
  DoubleClickAt(kLcd);
  Module().SetCurrentProgramName("Renamed by the host"); // while the field shows the old name
  Type(13);
  EXPECT_FALSE(Editor().Edit->GetVisible());
  EXPECT_EQ(Module().GetCurrentProgramName(), name);
}

TEST_F(ProgramTest, ALongNameIsCutToWhatAProgramHolds) {
  DoubleClickAt(kLcd);
  Editor().Edit->Text = std::string(80, 'n');
  Type(13);
  EXPECT_EQ(Module().GetCurrentProgramName(), std::string(50, 'n'));
}

TEST_F(ProgramTest, AKeyRedrawsTheReadOutWithTheFieldsText) {
  DoubleClickAt(kLcd);
  Editor().Background->PaintBuffer();
  std::uint16_t key = 37;
  Editor().Edit->OnKeyDown(Editor().Edit, key, {});
  EXPECT_FALSE(Editor().Background->BufferValid());
  EXPECT_EQ(Editor().LcdText, static_cast<std::string>(Editor().Edit->Text));
}

} // namespace
