// Mouse presses on the face: the pixel hit test of the knobs, the press table, controller-
// learn arming and its captions.

#include "editor/BrovaneGUI.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIKnobTexts.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUISkins.h"
#include "platform/rtl/rounding.h"

namespace {

using enum vcl::TShiftStateElement;

constexpr gfx::TRect kLogoRect{500, 7, 650, 43};
constexpr std::int32_t kCornerSize = 16;
constexpr std::int32_t kHitThreshold = 127;

// What a left or middle press with Shift does to a knob; without Shift every knob but the
// phase switch starts its drag.
enum class TShiftPress { spDrag, spReset, spToggle };

struct TPressTarget {
  std::int32_t Parameter;
  TShiftPress WithShift;
  float ResetValue = 0;
};

// In the order they are tested; the first hit acts.
constexpr TPressTarget kPressTargets[] = {
    {14, TShiftPress::spToggle},  {0, TShiftPress::spDrag},  {1, TShiftPress::spReset},
    {2, TShiftPress::spReset},    {3, TShiftPress::spDrag},  {4, TShiftPress::spReset},
    {5, TShiftPress::spReset, 5}, {6, TShiftPress::spDrag},  {7, TShiftPress::spReset},
    {8, TShiftPress::spDrag},     {9, TShiftPress::spReset}, {10, TShiftPress::spDrag},
    {11, TShiftPress::spReset},   {12, TShiftPress::spDrag}, {13, TShiftPress::spReset},
};

} // namespace

int TFmBrovane::KnobNumberOfParameter(std::int32_t parameter) {
  return static_cast<int>(KnobOfParameter(parameter) - kKnobTable.data());
}

bool TFmBrovane::KnobHitTest(const gfx::TRect& R, vcl::TPoint P, const gfx::TBitmap32* strip,
                             std::int32_t rowOffset, std::int32_t threshold) {
  if (!gfx::PtInRect(R, P.X, P.Y) || !strip) return false;
  const int x = P.X - R.Left;
  const int y = P.Y - R.Top + rowOffset;
  // Outside a strip smaller than the knob table expects the pixel reads as clear.
  return static_cast<std::int32_t>(strip->Pixel(x, y) >> 24) > threshold;
}

// Big knobs are tested on their first frame, small ones on the frame they show.
bool TFmBrovane::KnobHit(int knob, vcl::TPoint p) const {
  const TKnob& info = kKnobTable[static_cast<std::size_t>(knob)];
  const TEditorSkins& skins = EditorSkins();
  const gfx::TRect& rect = KnobRects[static_cast<std::size_t>(knob)];
  if (info.Strip == TKnobStrip::ksBig)
    return KnobHitTest(rect, p, skins.SkinBigKnob.get(), 0, kHitThreshold);
  return KnobHitTest(rect, p, skins.SkinSmallKnob.get(),
                     kSmallFrameSize * KnobFrameIndex(static_cast<std::uint32_t>(info.Parameter)),
                     kHitThreshold);
}

void TFmBrovane::CcLearnCaption(std::int32_t index, std::string& text) const {
  if (const std::optional<std::string> caption = LearnCaption(index)) text = *caption;
}

bool TFmBrovane::InAboutCorner(std::int32_t X, std::int32_t Y) {
  const std::int32_t w = ClientWidth;
  const std::int32_t h = ClientHeight;
  const std::int32_t s = kCornerSize;
  for (const gfx::TRect corner : {gfx::TRect{0, 0, s, s}, gfx::TRect{w - s, 0, w, s},
                                  gfx::TRect{w - s, h - s, w, h}, gfx::TRect{0, h - s, s, h}})
    if (gfx::PtInRect(corner, X, Y)) return true;
  return false;
}

void TFmBrovane::BackgroundMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button,
                                     vcl::TShiftState Shift, std::int32_t X, std::int32_t Y) {
  if (SwallowNextMouseDown) {
    SwallowNextMouseDown = false;
    return;
  }
  if (!EffectModule) return;
  if (Button == vcl::TMouseButton::mbLeft) EffectModule->SetCcLearnIndex(-1);
  const std::int32_t previous = EffectModule->CcLearnIndex();
  HideProgramNameEdit();
  Background->SetFocus();
  if (InAboutCorner(X, Y)) {
    StartAboutScreen();
    return;
  }
  Press(Button, Shift, {X, Y});
  const std::int32_t learning = EffectModule->CcLearnIndex();
  if (learning == previous) {
    EffectModule->SetCcLearnIndex(-1);
    BackgroundMouseMove(Sender, Shift, X, Y);
  } else if (learning >= 0) {
    CcLearnCaption(learning, LcdText);
    RequestRepaint();
  }
  StepAccumulator = 0;
  LastMouse = {X, Y};
}

void TFmBrovane::Press(vcl::TMouseButton Button, vcl::TShiftState Shift, vcl::TPoint p) {
  const bool right = Button == vcl::TMouseButton::mbRight;
  const bool shift = Shift.Contains(ssShift);
  for (const TPressTarget& target : kPressTargets) {
    const int knob = KnobNumberOfParameter(target.Parameter);
    if (!KnobHit(knob, p)) continue;
    if (right)
      EffectModule->SetCcLearnIndex(target.Parameter);
    else if (target.WithShift == TShiftPress::spToggle)
      TogglePhase();
    else if (shift && target.WithShift == TShiftPress::spReset)
      EffectModule->SetParameterAutomated(target.Parameter, target.ResetValue);
    else
      DragMode = kKnobTable[static_cast<std::size_t>(knob)].DragMode;
    return;
  }
  if (gfx::PtInRect(LcdRect, p.X, p.Y)) {
    DragMode = kLcdDragMode;
    return;
  }
  if (shift && gfx::PtInRect(kLogoRect, p.X, p.Y)) ReloadFactoryBank();
}

// The read-out names the state being switched to.
void TFmBrovane::TogglePhase() {
  const float phase = EffectModule->GetParameter(TBrovaneDataModule::kPhaseSwitch);
  LcdText = phase > 0.5f ? "Phase: normal" : "Phase: inverted";
  EffectModule->SetParameterAutomated(TBrovaneDataModule::kPhaseSwitch,
                                      static_cast<float>(1 - rtl::RoundHalfEven(phase)));
  RequestRepaint();
}

// A failure to read the bank is left to the handler's caller; the press ends there.
void TFmBrovane::ReloadFactoryBank() {
  const std::int32_t program = EffectModule->CurrentProgram();
  EffectModule->LoadFactoryBank();
  EffectModule->SetCurrentProgram(program);
  AnimationCounter = 11;
}
