// Pointer travel over the face: hover texts, knob drags, program browsing and the wheel.

#include "GestureFixture.h"
#include "MenuChoice.h"
#include "editor/BrovaneGUIProgramName.h"
#include "platform/rtl/decimal_separator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace face_points;
using enum vcl::TShiftStateElement;

// The decimal separator is global state, and the expected texts are written with a point. The
// fixture therefore sets a point for each test and gives back the former character afterwards, so
// that later tests in the same process are not affected.
class DragTest : public GestureTest {
protected:
  void SetUp() override {
    GestureTest::SetUp();
    saved_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
  }
  void TearDown() override {
    rtl::SetDecimalSeparator(saved_);
    GestureTest::TearDown();
  }
  char saved_ = '.';
};

TEST_F(DragTest, APressWithoutMovementSetsTheSameValueAndPutsThePointerBack) {
  SetValue(2, 5);
  Move(kLowPull, {});
  Press(kLowPull);
  EXPECT_TRUE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 2);
  EXPECT_EQ(Editor().LcdText, "Low Pull: 5.0 dB");
  Release(kLowPull);
  EXPECT_FLOAT_EQ(Value(2), 5);
  EXPECT_EQ(TakeAutomations(), 1);
  EXPECT_FALSE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 0);
  // KnobRects[0] belongs to the Low Pull knob. The pointer must reappear at the centre of that
  // rectangle, wherever on the knob it was pressed.
  const gfx::TRect knob = Editor().KnobRects[0];
  EXPECT_EQ(PointerPosition(),
            Screen({(knob.Left + knob.Right) / 2, (knob.Top + knob.Bottom) / 2}));
  EXPECT_EQ(Editor().LcdText, "Low Pull: 5.0 dB"); // until the next move
}

// A pixel upwards is worth 0.1, so 10 pixels turn 5 into 6. Ctrl or sideways travel gives 0.02 a
// pixel and so 5.2, while sideways travel with Ctrl gives nothing. Alt makes no difference here.
// Results are held to the parameter's range: 17 plus 3 stops at 18, and 1 minus 3 stops at 0.
TEST_F(DragTest, GainDragsMoveByTheTravelWithinTheirLimits) {
  struct Case {
    vcl::TPoint at;
    std::int32_t parameter;
    float start;
    std::int32_t up;
    std::int32_t right;
    vcl::TShiftState shift;
    float expected;
    const char* text;
  } cases[] = {
      {kLowPull, 2, 5, 10, 0, {}, 6, "Low Pull: 6.0 dB"},
      {kLowPull, 2, 5, 10, 0, {ssCtrl}, 5.2f, "Low Pull: 5.2 dB"},
      {kLowPull, 2, 5, 0, 10, {}, 5.2f, "Low Pull: 5.2 dB"},
      {kLowPull, 2, 5, 0, 10, {ssCtrl}, 5, "Low Pull: 5.0 dB"},
      {kLowPull, 2, 5, 10, 0, {ssAlt}, 6, "Low Pull: 6.0 dB"},
      {kHighBrov, 4, 17, 30, 0, {}, 18, "High Brov: 18.0 dB"},
      {kLowBrov, 1, 1, -30, 0, {}, 0, "Low Brov: 0.0 dB"},
      {kBandwidth, 5, 9, 30, 0, {}, 10, "Bandwidth: 10.0"},
      {kMidPull, 11, 12, 0, 0, {}, 12, "Mid. Pull: 12.0 dB"},
      {kLowMidBrov, 9, 3, 10, 0, {}, 4, "LMid Brov: 4.0 dB"},
      {kHighMidBrov, 13, 3, 10, 0, {}, 4, "HMid Brov: 4.0 dB"},
      {kAttenuationPull, 7, 3, 10, 0, {}, 4, "Attn Pull: 4.0 dB"},
  };
  for (const Case& c : cases) {
    SetValue(c.parameter, c.start);
    Drag(c.at, c.up, c.shift, c.right);
    EXPECT_NEAR(Value(c.parameter), c.expected, 1e-5f) << c.text;
    EXPECT_EQ(Editor().LcdText, c.text);
  }
}

TEST_F(DragTest, TheMidPullKnobIsNamedOneWayUnderThePointerAndAnotherWhileDragged) {
  SetValue(11, 12);
  Move(kMidPull, {});
  EXPECT_EQ(Editor().LcdText, "Mid Pull: 12 dB");
  Press(kMidPull);
  // The press alone changes the text, before the pointer travels, and the number gains a decimal
  // as well.
  EXPECT_EQ(Editor().LcdText, "Mid. Pull: 12.0 dB");
}

// In these cases the high and mid knobs step at 11 pixels, the others at 21. 45 is not among the
// low steps 20, 30, 60 and 100: upwards it goes to 20, downwards to 100. At an end the low knob
// reports no automation, whereas the high knob reports 16000 again.
TEST_F(DragTest, FrequencyKnobsStepOnceTheTravelPassesTheirThreshold) {
  struct Case {
    vcl::TPoint at;
    std::int32_t parameter;
    float start;
    std::int32_t up;
    float expected;
    int automations;
    // Travel too short for a step is kept; a step, or an attempt to pass an end, clears it. 25
    // pixels on the high knob therefore leave 0 and not a surplus.
    std::int32_t accumulated; // after the move
    const char* text;
    vcl::TShiftState shift = {}; // Ctrl changes nothing here
  } cases[] = {
      {kLowFrequency, 0, 45, 21, 20, 1, 0, "Low Freq: 20 Hz"},
      {kLowFrequency, 0, 45, -21, 100, 1, 0, "Low Freq: 100 Hz"},
      {kLowFrequency, 0, 100, 21, 100, 0, 0, "Low Freq: 100 Hz"},
      {kLowFrequency, 0, 20, -21, 20, 0, 0, "Low Freq: 20 Hz"},
      {kLowFrequency, 0, 20, 20, 20, 0, 20, "Low Freq: 20 Hz"}, // not beyond the threshold
      {kHighFrequency, 3, 16000, 11, 16000, 1, 0, "High Freq: 16 kHz"},
      {kHighFrequency, 3, 16000, -11, 12000, 1, 0, "High Freq: 12 kHz"},
      {kHighFrequency, 3, 2000, 25, 3000, 1, 0, "High Freq: 3 kHz"}, // one step only
      {kHighFrequency, 3, 2000, 11, 3000, 1, 0, "High Freq: 3 kHz", {ssCtrl}},
      {kLowFrequency, 0, 45, 21, 20, 1, 0, "Low Freq: 20 Hz", {ssCtrl}},
      {kMidFrequency, 10, 700, 11, 1000, 1, 0, "Mid Freq: 1 kHz"},
      {kMidFrequency, 10, 1000, -11, 700, 1, 0, "Mid Freq: 700 Hz"},
      {kLowMidFrequency, 8, 700, 21, 1000, 1, 0, "LMid Freq: 1 kHz"},
      {kHighMidFrequency, 12, 2350, 21, 3000, 1, 0, "HMid Freq: 3 kHz"},
      {kAttenuationFrequency, 6, 5000, 21, 10000, 1, 0, "Attn Freq: 10 kHz"},
      {kAttenuationFrequency, 6, 20000, -21, 10000, 1, 0, "Attn Freq: 10 kHz"},
  };
  for (const Case& c : cases) {
    SetValue(c.parameter, c.start);
    Move(c.at, {});
    Press(c.at);
    // Drops the count from the press, so that the check below sees what the move alone reports.
    TakeAutomations();
    vcl::TShiftState held = c.shift;
    held.Include(ssLeft);
    Move({c.at.X, c.at.Y - c.up}, held);
    EXPECT_EQ(Value(c.parameter), c.expected) << c.text;
    EXPECT_EQ(TakeAutomations(), c.automations) << c.text;
    EXPECT_EQ(Editor().StepAccumulator, c.accumulated) << c.text;
    EXPECT_EQ(Editor().LcdText, c.text);
    Release(c.at);
  }
}

TEST_F(DragTest, TheLowFrequencyKnobClimbsItsStepsOneThresholdAtATime) {
  SetValue(0, 20);
  Move(kLowFrequency, {});
  Press(kLowFrequency);
  std::int32_t y = kLowFrequency.Y;
  for (const float expected : {30.0f, 60.0f, 100.0f, 100.0f}) {
    // Measured from the last position, not from the press: the accumulator is back at 0 after each
    // step, so another 21 pixels are needed to pass the threshold of 20.
    y -= 21;
    Move({kLowFrequency.X, y}, {ssLeft});
    EXPECT_EQ(Value(0), expected);
  }
}

// Alt replaces the steps by a factor of 1.01 a pixel: 50 times 1.01 to the tenth is 55.231. With
// Ctrl the factor is about 1.002. 300 pixels would leave the range, so the value stops at 100 or
// 20. A value under 1000 keeps the unit Hz, which is why 999.7 is rounded to 1E3 Hz and not to 1
// kHz.
TEST_F(DragTest, ContinuousFrequencyDragsMultiplyPerPixel) {
  struct Case {
    vcl::TPoint at;
    std::int32_t parameter;
    float start;
    std::int32_t up;
    vcl::TShiftState shift;
    float expected;
    const char* text;
  } cases[] = {
      {kLowFrequency, 0, 50, 10, {ssAlt}, 55.231f, "Low Freq: 55 Hz"},
      {kLowFrequency, 0, 50, 10, {ssAlt, ssCtrl}, 51.004f, "Low Freq: 51 Hz"},
      {kLowFrequency, 0, 50, 300, {ssAlt}, 100, "Low Freq: 100 Hz"},
      {kLowFrequency, 0, 50, -300, {ssAlt}, 20, "Low Freq: 20 Hz"},
      {kMidFrequency, 10, 999.7f, 0, {ssAlt}, 999.7f, "Mid Freq: 1E3 Hz"},
      {kMidFrequency, 10, 1500, 0, {ssAlt}, 1500, "Mid Freq: 1.5 kHz"},
      {kHighFrequency, 3, 8500, 0, {ssAlt}, 8500, "High Freq: 8.5 kHz"},
      {kHighMidFrequency, 12, 2350, 0, {ssAlt}, 2350, "HMid Freq: 2.35 kHz"},
  };
  for (const Case& c : cases) {
    SetValue(c.parameter, c.start);
    Drag(c.at, c.up, c.shift);
    EXPECT_NEAR(Value(c.parameter), c.expected, 0.01f) << c.text;
    EXPECT_EQ(Editor().LcdText, c.text);
    EXPECT_EQ(Editor().StepAccumulator, 0);
  }
}

TEST_F(DragTest, HoverTextsFollowThePointerAndFadeInOnAnEmptyReadOut) {
  SetValue(2, 12.34f);
  Move(kNothing, {});
  EXPECT_EQ(Editor().LcdText, "");
  // Set to 0 so that the number left by the move can be seen: 11 starts a fade when the read-out
  // was empty, while 1 only asks for a repaint when one text replaces another.
  Editor().AnimationCounter = 0;
  Move(kLowPull, {});
  EXPECT_EQ(Editor().LcdText, "Low Pull: 12.3 dB");
  EXPECT_EQ(Editor().AnimationCounter, 11);
  Editor().AnimationCounter = 0;
  Move(kLogoTop, {});
  EXPECT_EQ(Editor().LcdText, "Brovane 5+1A");
  EXPECT_EQ(Editor().AnimationCounter, 1); // a repaint at the next tick
  Move({560, 29}, {});
  EXPECT_EQ(Editor().LcdText, "Murkwell Tibbolo");
  Move({650, 29}, {});
  EXPECT_EQ(Editor().LcdText, "");
  Module().SetCurrentProgram(13);
  Move(kLcd, {});
  EXPECT_EQ(Editor().LcdText, "Monster Kick");
  // 0.5 still reads as normal, in step with the knob's frame, which changes only above that value.
  SetValue(14, 0.5f);
  Move(kPhase, {});
  EXPECT_EQ(Editor().LcdText, "Phase: normal");
  // The High Frequency knob's clear corner lies over the Bandwidth knob.
  SetValue(5, 5);
  Move({452, 91}, {});
  EXPECT_EQ(Editor().LcdText, "Bandwidth: 5");
}

// Travel is summed from move to move and cleared by a step. 21 pixels up reach program 4, 20 more
// are not enough, and the 61 back down leave a sum of 41 downwards, which makes one step, not two.
TEST_F(DragTest, BrowsingOnTheReadOutStepsThroughThePrograms) {
  Module().SetCurrentProgram(3);
  Move(kLcd, {});
  Press(kLcd);
  EXPECT_EQ(Editor().DragMode, 16);
  Move({kLcd.X, kLcd.Y - 21}, {ssLeft});
  EXPECT_EQ(Module().CurrentProgram(), 4);
  Move({kLcd.X, kLcd.Y - 41}, {ssLeft});
  EXPECT_EQ(Module().CurrentProgram(), 4); // 20 pixels are not enough
  Move({kLcd.X, kLcd.Y + 20}, {});         // the mode outlives the button
  EXPECT_EQ(Module().CurrentProgram(), 3);
  Release(kLcd);

  // At the last and the first program a step has nowhere to go. The program stays, the travel is
  // still cleared, and the read-out shows the program's name again.
  for (const auto& [program, up] : {std::pair{Module().numPrograms() - 1, 21}, {0, -21}}) {
    Module().SetCurrentProgram(program);
    Editor().LcdText = "something else";
    Move(kLcd, {});
    Press(kLcd);
    Move({kLcd.X, kLcd.Y - up}, {ssLeft});
    EXPECT_EQ(Module().CurrentProgram(), program);
    EXPECT_EQ(Editor().LcdText, ShortenedProgramName(Module().GetCurrentProgramName()));
    EXPECT_EQ(Editor().StepAccumulator, 0);
    Release(kLcd);
  }
}

TEST_F(DragTest, ARightPressOnTheReadOutOpensTheProgramMenuAtThePointer) {
  PointerTo(Screen(kLcd));
  Move(kLcd, {});
  // Has to exist before the press, since the menu opens and gets its answer within that call.
  MenuChoice choice(5);
  Press(kLcd, {}, vcl::TMouseButton::mbRight);
  EXPECT_EQ(Module().CurrentProgram(), 5);
  EXPECT_EQ(Editor().DragMode, 0);
  EXPECT_TRUE(PointerHidden()); // until the next move or release
  ASSERT_EQ(choice.Seen().size(), 1u);
#ifndef _WIN32
  EXPECT_EQ(choice.Seen()[0].screen, (os::Point{Screen(kLcd).X, Screen(kLcd).Y}));
#endif
  Move(kLcd, {});
  EXPECT_FALSE(PointerHidden());
}

// One wheel run acts as one pixel up or down, so a gain of 5 becomes 5.1, or 5.02 with Ctrl.
// Frequencies take the continuous factor without Alt: 50 times 1.01 is 50.5, and a turn down
// divides 8000 by 1.01.
TEST_F(DragTest, WheelRunsDragByOnePixelOrTenOnTheReadOut) {
  struct Case {
    vcl::TPoint at;
    std::int32_t parameter;
    float start;
    std::int32_t delta;
    vcl::TShiftState shift;
    float expected;
  } cases[] = {
      {kLowPull, 2, 5, 120, {}, 5.1f},
      {kLowPull, 2, 5, -120, {}, 4.9f},
      {kLowPull, 2, 5, 0, {}, 4.9f}, // no turn counts as towards the user
      {kLowPull, 2, 5, 120, {ssCtrl}, 5.02f},
      {kLowFrequency, 0, 50, 120, {}, 50.5f},
      {kLowFrequency, 0, 50, 120, {ssCtrl}, 50.1f},
      {kHighFrequency, 3, 8000, -120, {}, 8000 / 1.01f},
      {kAttenuationPull, 7, 3, 120, {}, 3.1f},
  };
  for (const Case& c : cases) {
    SetValue(c.parameter, c.start);
    Move(c.at, {});
    Wheel(c.at, c.delta, c.shift);
    EXPECT_NEAR(Value(c.parameter), c.expected, 1e-3f) << c.parameter << " " << c.delta;
    EXPECT_EQ(TakeAutomations(), 1);
    EXPECT_EQ(Editor().LastMouse, c.at);
  }
  // The knob's mode ends at the next plain move, which shows the pointer again.
  EXPECT_TRUE(PointerHidden());
  Move(kNothing, {});
  EXPECT_FALSE(PointerHidden());
  EXPECT_EQ(Editor().DragMode, 0);
}

// A positive delta sets 1 and a negative one 0. No text is written, unlike with the knobs that are
// dragged.
TEST_F(DragTest, TheWheelSetsThePhaseAndLeavesTheReadOut) {
  for (const auto& [delta, phase] : {std::pair{120, 1.0f}, {-120, 0.0f}, {120, 1.0f}}) {
    Editor().LcdText = "kept";
    Wheel(kPhase, delta);
    EXPECT_EQ(Value(14), phase);
    EXPECT_EQ(Editor().LcdText, "kept");
    EXPECT_EQ(Editor().LastMouse, kPhase);
  }
}

TEST_F(DragTest, ThreeWheelRunsOverTheReadOutChangeTheProgramOnceAndEndBrowsing) {
  Module().SetCurrentProgram(3);
  Move(kLcd, {});
  // Each run counts as 10 pixels, so the sum is 10, 20 and then 30, the first above the threshold
  // of 20. The sum outlives the runs although browsing mode ends after each of them.
  for (const std::int32_t program : {3, 3, 4}) {
    Wheel(kLcd, 120);
    EXPECT_EQ(Module().CurrentProgram(), program);
    EXPECT_EQ(Editor().DragMode, 0);
  }
  EXPECT_EQ(Editor().LcdText, ShortenedProgramName(Module().GetCurrentProgramName()));
  // Plain travel afterwards only hovers.
  Move({kLcd.X, kLcd.Y - 30}, {});
  Move({kLcd.X, kLcd.Y + 30}, {});
  EXPECT_EQ(Module().CurrentProgram(), 4);
  EXPECT_FALSE(PointerHidden());
}

TEST_F(DragTest, AWheelRunOverNothingOnlyRefreshesTheHoverText) {
  SetValue(2, 5);
  Editor().LcdText = "old";
  Wheel(kNothing, 120);
  EXPECT_EQ(Editor().DragMode, 0);
  EXPECT_EQ(Editor().LcdText, "");
  // The 0 also shows that setting the value at the start is not counted as an automation.
  EXPECT_EQ(TakeAutomations(), 0);
}

} // namespace
