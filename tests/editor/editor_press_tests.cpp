// Presses on the face: what each target does with each button, controller-learn arming, the
// phase switch, the factory bank's reload and the about corners.

#include "GestureFixture.h"
#include "platform/rtl/decimal_separator.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace face_points;
using enum vcl::TShiftStateElement;
using vcl::TMouseButton;

class PressTest : public GestureTest {
protected:
  // The starting values differ from what a Shift press sets, so that a reset shows: the gains go
  // from 5 to 0, parameter 5 from 3 to 5. The captions compared below, such as "Low Pull: 5.0 dB",
  // need the point as decimal separator.
  void SetUp() override {
    GestureTest::SetUp();
    saved_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
    for (const std::int32_t gain : {1, 2, 4, 7, 9, 11, 13}) Module().SetParameter(gain, 5);
    SetValue(5, 3);
  }
  // The separator is a setting of the whole process, so the saved one comes back for the tests
  // that follow.
  void TearDown() override {
    rtl::SetDecimalSeparator(saved_);
    GestureTest::TearDown();
  }
  char saved_ = '.';
};

TEST_F(PressTest, LeftPressesStartTheDragOfTheKnobHitOrResetItWithShift) {
  struct Case {
    vcl::TPoint at;
    std::uint8_t dragMode;
    std::int32_t resetParameter; // -1: Shift starts the drag as well
    float resetValue;
  } cases[] = {
      {kLowFrequency, 3, -1, 0},
      {kLowBrov, 4, 1, 0},
      {kLowPull, 2, 2, 0},
      {kHighFrequency, 6, -1, 0},
      {kHighBrov, 5, 4, 0},
      {kBandwidth, 7, 5, 5},
      {kAttenuationFrequency, 14, -1, 0},
      {kAttenuationPull, 15, 7, 0},
      {kLowMidFrequency, 11, -1, 0},
      {kLowMidBrov, 10, 9, 0},
      {kMidFrequency, 9, -1, 0},
      {kMidPull, 8, 11, 0},
      {kHighMidFrequency, 13, -1, 0},
      {kHighMidBrov, 12, 13, 0},
      {kLcd, 16, -1, 0},
      {{452, 91}, 7, 5, 5}, // the High Frequency knob's clear corner, over the Bandwidth knob
  };
  // Three presses on each target: left, middle, and left with Shift, which resets the parameter
  // or, where that is -1, starts the same drag as without Shift.
  for (const Case& c : cases) {
    Press(c.at);
    EXPECT_EQ(Editor().DragMode, c.dragMode) << c.at.X << "," << c.at.Y;
    Release(c.at);
    // The press's own move ends a knob's drag that the left button does not hold.
    Press(c.at, {}, TMouseButton::mbMiddle);
    EXPECT_EQ(Editor().DragMode, c.dragMode == 16 ? 16 : 0) << c.at.X << "," << c.at.Y;
    Release(c.at);
    Press(c.at, {ssShift});
    if (c.resetParameter < 0) {
      EXPECT_EQ(Editor().DragMode, c.dragMode) << c.at.X << "," << c.at.Y;
    } else {
      EXPECT_EQ(Editor().DragMode, 0) << c.at.X << "," << c.at.Y;
      EXPECT_EQ(Value(c.resetParameter), c.resetValue) << c.at.X << "," << c.at.Y;
      // Two cases reset parameter 5. Left at 5 by the Bandwidth knob, it would let the corner at
      // (452, 91) pass without resetting anything.
      Module().SetParameter(c.resetParameter, 3);
    }
    Release(c.at);
  }
}

// (16, 16) lies one pixel past the top left about corner on both axes, if that corner is 16 pixels
// wide and high, as (637, 0) and (15, 246) in the about test suggest.
TEST_F(PressTest, APressOnAClearKnobCornerOrOnNothingStartsNothing) {
  for (const vcl::TPoint p : {vcl::TPoint{12, 39}, kNothing, vcl::TPoint{16, 16}}) {
    Press(p);
    EXPECT_EQ(Editor().DragMode, 0) << p.X << "," << p.Y;
    EXPECT_LE(Editor().AnimationCounter, 11) << p.X << "," << p.Y; // no about screen
    EXPECT_EQ(TakeAutomations(), 0);
  }
}

TEST_F(PressTest, ThePhaseSwitchTogglesAndNamesTheStateItSwitchesTo) {
  // 0.5 still counts as normal, so the press takes it to 1 just as it does 0.
  for (const auto& [before, after, text] : {std::tuple{0.5f, 1.0f, "Phase: inverted"},
                                            {1.0f, 0.0f, "Phase: normal"},
                                            {0.0f, 1.0f, "Phase: inverted"}}) {
    SetValue(14, before);
    Press(kPhase);
    EXPECT_EQ(Value(14), after);
    EXPECT_EQ(Editor().LcdText, text);
    EXPECT_EQ(Editor().DragMode, 0);
    Release(kPhase);
  }
  // The last case left the parameter at 1; going to 0 shows that Shift does not keep the switch
  // from toggling.
  Press(kPhase, {ssShift});
  EXPECT_EQ(Value(14), 0.0f);
}

// The steps build on each other: arming High Brov moves the learning from parameter 2 to 4, the
// same knob again ends it (-1), and the about corner leaves parameter 10 armed from the step
// before.
TEST_F(PressTest, RightPressesArmAndDisarmControllerLearning) {
  struct Step {
    vcl::TPoint at;
    TMouseButton button;
    vcl::TShiftState shift;
    std::int32_t armed;
    const char* text;
  } steps[] = {
      {kLowPull, TMouseButton::mbRight, {}, 2, "CC Learn: Low Pull"},
      {kHighBrov, TMouseButton::mbRight, {}, 4, "CC Learn: High Brov"},
      {kHighBrov, TMouseButton::mbRight, {}, -1, "High Brov: 5 dB"}, // the same knob again
      {kBandwidth, TMouseButton::mbRight, {ssShift}, 5, "CC Learn: High B/W"},
      {kLowPull, TMouseButton::mbLeft, {}, -1, "Low Pull: 5.0 dB"},
      {kPhase, TMouseButton::mbRight, {}, 14, "CC Learn: Phase"},
      {kNothing, TMouseButton::mbMiddle, {}, -1, ""},
      {kMidFrequency, TMouseButton::mbRight, {}, 10, "CC Learn: Mid Freq"},
      {{0, 0}, TMouseButton::mbRight, {}, 10, "CC Learn: Mid Freq"}, // an about corner
  };
  for (const Step& s : steps) {
    Move(s.at, {});
    Press(s.at, s.shift, s.button);
    EXPECT_EQ(Module().CcLearnIndex(), s.armed) << s.text;
    EXPECT_EQ(Editor().LcdText, s.text);
    Release(s.at);
    if (Editor().AnimationCounter > 11) Press(kNothing, {}, TMouseButton::mbRight); // back
  }
  EXPECT_EQ(Value(5), 3); // Shift with the right button resets nothing
}

// Low Pull (parameter 2) is armed while the wheel turns High Brov (parameter 4) from 5 to 5.1.
// Hovering leaves the caption alone, the wheel step overwrites it, and the learning stays on
// parameter 2.
TEST_F(PressTest, WhileArmedTheCaptionStaysButTheWheelStillTurnsKnobs) {
  Press(kLowPull, {}, TMouseButton::mbRight);
  Release(kLowPull);
  Move(kLcd, {});
  Move(kHighBrov, {});
  EXPECT_EQ(Editor().LcdText, "CC Learn: Low Pull");
  EXPECT_FALSE(PointerHidden());
  Wheel(kHighBrov, 120);
  EXPECT_NEAR(Value(4), 5.1f, 1e-5f);
  EXPECT_EQ(Editor().LcdText, "High Brov: 5.1 dB");
  EXPECT_EQ(Module().CcLearnIndex(), 2);
  EXPECT_FALSE(PointerHidden());
}

TEST_F(PressTest, ShiftOnTheLogoReloadsTheFactoryBankAndKeepsTheProgram) {
  Module().SetCurrentProgram(7);
  const std::string factoryName = Module().GetCurrentProgramName();
  Module().SetCurrentProgramName("Renamed");
  Module().SetParameter(2, 17);
  Press(kLogoTop);
  EXPECT_EQ(Module().GetCurrentProgramName(), "Renamed"); // without Shift nothing
  for (const TMouseButton button : {TMouseButton::mbLeft, TMouseButton::mbRight}) {
    // Renamed again for the second button: the first reload has brought the factory name back,
    // which would hide a press that does nothing.
    Module().SetCurrentProgramName("Renamed");
    Press(kLogoTop, {ssShift}, button);
    EXPECT_EQ(Module().CurrentProgram(), 7);
    EXPECT_EQ(Module().GetCurrentProgramName(), factoryName);
    EXPECT_EQ(Editor().AnimationCounter, 11);
  }
  EXPECT_NE(Value(2), 17);
}

TEST_F(PressTest, AboutCornersStartTheAboutScreenWithAnyButton) {
  struct Case {
    vcl::TPoint at;
    TMouseButton button;
  } cases[] = {{{0, 0}, TMouseButton::mbLeft},
               {{652, 261}, TMouseButton::mbRight},
               {{637, 0}, TMouseButton::mbMiddle},
               {{0, 261}, TMouseButton::mbLeft},
               {{15, 246}, TMouseButton::mbLeft}};
  for (const Case& c : cases) {
    Press(c.at, {}, c.button);
    EXPECT_EQ(Editor().AnimationCounter, 770) << c.at.X << "," << c.at.Y;
    EXPECT_EQ(Editor().Timer->GetInterval(), 48);
    // The next corner has to be pressed on the face and not on the about screen; the timer's
    // interval tells the two apart.
    Press(kLowPull); // back to the editor
    EXPECT_EQ(Editor().Timer->GetInterval(), 28);
  }
}

TEST_F(PressTest, ThePressThatFollowsADoubleClickOnTheReadOutIsSwallowed) {
  // The double-click handler gets no coordinates, so the pointer itself must be on the read-out
  // first.
  PointerTo(Screen(kLcd));
  Editor().BackgroundDblClick(Editor().Background);
  ASSERT_TRUE(Editor().Edit->GetVisible());
  Press(kLcd, {ssDouble});
  EXPECT_FALSE(Editor().SwallowNextMouseDown);
  EXPECT_TRUE(Editor().Edit->GetVisible());
  EXPECT_EQ(Editor().DragMode, 0);
  // The next press closes the field without renaming and acts as usual.
  const std::string name = Module().GetCurrentProgramName();
  // A text unlike the name, so that a rename on closing would show; the same press then resets Low
  // Pull from 5 to 0.
  Editor().Edit->Text = std::string("Not taken");
  Press(kLowPull, {ssShift});
  EXPECT_FALSE(Editor().Edit->GetVisible());
  EXPECT_EQ(Module().GetCurrentProgramName(), name);
  EXPECT_EQ(Value(2), 0);
}

} // namespace
