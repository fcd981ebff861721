// The editor under real window messages: a drag hides the pointer, and whatever ends the drag
// (a release, the capture going elsewhere, the window hidden, the editor freed) gives it back;
// one wheel message makes one step; both presses of a double-click count.

#include "GestureFixture.h"
#include "platform/os/mouse.h"
#include "platform/os/window.h"

#include <gtest/gtest.h>

namespace {

using namespace face_points;

class PointerTest : public GestureTest {
protected:
  void SetUp() override {
    GestureTest::SetUp();
    SetValue(2, 5);
  }
  void Send(std::uint32_t message, std::uint32_t keys, vcl::TPoint p) {
    os::SendWindowMessage(Editor().Background->Handle(), message, keys,
                          os::LParamFromPoint({p.X, p.Y}));
  }
  // A left press on the Low Pull knob and ten pixels upwards, the button held.
  void StartDrag() {
    Send(os::kWmMouseMove, 0, kLowPull);
    Send(os::kWmLButtonDown, os::kMkLButton, kLowPull);
    Send(os::kWmMouseMove, os::kMkLButton, {kLowPull.X, kLowPull.Y - 10});
    ASSERT_TRUE(PointerHidden());
    ASSERT_EQ(Editor().DragMode, 2);
  }
  void SendWheel(os::WindowHandle window, std::int16_t delta, vcl::TPoint p) {
    const auto wParam = static_cast<std::uint32_t>(static_cast<std::uint16_t>(delta)) << 16;
    const vcl::TPoint screen = Screen(p);
    os::SendWindowMessage(window, os::kWmMouseWheel, wParam,
                          os::LParamFromPoint({screen.X, screen.Y}));
  }
};

TEST_F(PointerTest, AReleasePutsTheHiddenPointerOnTheKnobsCentre) {
  StartDrag();
  EXPECT_NEAR(Value(2), 6, 1e-5f);
  Send(os::kWmLButtonUp, 0, {kLowPull.X, kLowPull.Y - 10});
  EXPECT_FALSE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 0);
  EXPECT_EQ(PointerPosition(), Screen({57, 84}));
}

TEST_F(PointerTest, TheCaptureGoingElsewhereEndsTheDrag) {
  StartDrag();
  os::SetMouseCapture(Editor().Handle());
  EXPECT_FALSE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 0);
}

TEST_F(PointerTest, HidingTheWindowEndsTheDrag) {
  StartDrag();
  Editor().Hide();
  EXPECT_FALSE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 0);
  EXPECT_EQ(os::MouseCapture(), nullptr);
}

TEST_F(PointerTest, ClosingTheEditorDuringADragGivesThePointerBack) {
  StartDrag();
  Module().EditClose();
  EXPECT_FALSE(PointerHidden());
}

TEST_F(PointerTest, OneWheelMessageMakesOneStep) {
  Send(os::kWmMouseMove, 0, kLowPull);
  SendWheel(Editor().Background->Handle(), 120, kLowPull);
  EXPECT_NEAR(Value(2), 5.1f, 1e-5f);
  EXPECT_EQ(TakeAutomations(), 1);
  // With the focus on the form, the form's own handler.
  SendWheel(Editor().Handle(), -120, kLowPull);
  EXPECT_NEAR(Value(2), 5.0f, 1e-5f);
  EXPECT_EQ(TakeAutomations(), 1);
}

TEST_F(PointerTest, ADoubleClickOnThePhaseKnobTogglesItTwice) {
  SetValue(14, 0);
  PointerTo(Screen(kPhase));
  Send(os::kWmMouseMove, 0, kPhase);
  Send(os::kWmLButtonDown, os::kMkLButton, kPhase);
  Send(os::kWmLButtonUp, 0, kPhase);
  EXPECT_EQ(Value(14), 1.0f);
  Send(os::kWmLButtonDblClk, os::kMkLButton, kPhase);
  Send(os::kWmLButtonUp, 0, kPhase);
  EXPECT_EQ(Value(14), 0.0f);
  EXPECT_EQ(Editor().LcdText, "Phase: normal");
  EXPECT_EQ(TakeAutomations(), 2);
}

} // namespace
