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
// again and puts the caret at the gap of the drawn name nearest to the click. The read-out draws
// "Default" (39 dots at 10 points: D, e, f, a, u, l, t take 6, 6, 5, 6, 6, 5, 5 with their gaps)
// from 258 - 19 = 239, and the caret with k characters before it at 239 + 2 + Round(1.05 x their
// width): 241, 247, 254, 259, 265, 271, 277 and 282, which is 43, 49, 56, 61, 67, 73, 79 and 84
// in the field, whose left edge is at 198.
TEST_F(ProgramTest, AClickInTheOpenFieldTakesTheKeysAndPutsTheCaretThere) {
  Module().SetCurrentProgramName("Default");
  DoubleClickAt(kLcd);
  ASSERT_EQ(Editor().Edit->GetSelStart(), 7);
  const struct {
    std::int32_t x;
    std::int32_t caret;
  } clicks[] = {{61, 3}, {2, 0}, {120, 7}, {50, 1}, {59, 3}, {58, 2}};
  for (const auto& click : clicks) {
    Editor().Background->SetFocus();
    ASSERT_FALSE(Editor().Edit->Focused());
    ClickInField(click.x);
    EXPECT_TRUE(Editor().Edit->Focused()) << click.x;
    EXPECT_EQ(Editor().Edit->GetSelStart(), click.caret) << click.x;
  }
  ClickInField(61);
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
