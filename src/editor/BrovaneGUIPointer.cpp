// Pointer travel over the face: hover texts, knob drags, program browsing on the read-out,
// the release that ends a drag and the wheel.

#include "editor/BrovaneGUI.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIKnobTexts.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUIProgramName.h"
#include "platform/rtl/fpu.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Mouse.h"

#include <cmath>

namespace {

using enum vcl::TShiftStateElement;

// Only the hover text tests this area here: from y 29 down it gives the lower line, above that the
// upper one.
constexpr gfx::TRect kLogoRect{500, 7, 650, 43};
constexpr std::int32_t kPhaseKnob = 14;
constexpr std::int32_t kBrowseThreshold = 20;

// The knobs that the wheel tests, in this order, by parameter.
constexpr std::int32_t kWheelOrder[] = {0, 2, 1, 3, 4, 5, 11, 10, 9, 8, 13, 12, 6, 7};

} // namespace

// Tests the knobs of parameters 0 to 13 first, then the logo, the read-out and the phase switch;
// the first hit decides, and an empty string means that none was hit. The caller must have made
// sure that EffectModule is set.
std::string TFmBrovane::HoverText(vcl::TPoint p) const {
  for (std::int32_t parameter = 0; parameter <= 13; ++parameter)
    if (KnobHit(KnobNumberOfParameter(parameter), p))
      return HoverKnobText(parameter, EffectModule->GetParameter(parameter));
  if (gfx::PtInRect(kLogoRect, p.X, p.Y)) return p.Y >= 29 ? "Murkwell Tibbolo" : "Brovane 5+1A";
  if (gfx::PtInRect(LcdRect, p.X, p.Y))
    return ShortenedProgramName(EffectModule->GetCurrentProgramName());
  if (KnobHit(kPhaseKnob, p))
    return PhaseHoverText(EffectModule->GetParameter(TBrovaneDataModule::kPhaseSwitch));
  return {};
}

void TFmBrovane::BackgroundMouseMove(vcl::TObject*, vcl::TShiftState Shift, std::int32_t X,
                                     std::int32_t Y) {
  if (!EffectModule) return;
  // A drag whose left button is no longer held ends here. Browsing is exempt, since a right press
  // on the read-out also sets kLcdDragMode and must still reach BrowsePrograms to open the menu.
  if (!Shift.Contains(ssLeft) && DragMode != kLcdDragMode) DragMode = 0;
  std::string text = LcdText;
  vcl::TCursor cursor = vcl::crDefault;
  const std::int32_t learning = EffectModule->CcLearnIndex();
  if (learning < 0) {
    if (DragMode == 0)
      text = HoverText({X, Y});
    else
      cursor = vcl::crNone;
  }
  vcl::Screen().Cursor = cursor;
  CcLearnCaption(learning, text);
  bool changed = text != LcdText;
  // Upward and rightward travel count as positive, so moving up raises a value.
  const std::int32_t dy = LastMouse.Y - Y;
  const std::int32_t dx = X - LastMouse.X;
  if (const TGainKnob* gain = GainKnobOfDragMode(DragMode))
    DragGain(*gain, Shift, dx, dy, text, changed);
  else if (const TFrequencyKnob* frequency = FrequencyKnobOfDragMode(DragMode))
    DragFrequency(*frequency, Shift, dy, text, changed);
  else if (DragMode == kLcdDragMode)
    BrowsePrograms(Shift, dy, text, changed);
  if (changed) {
    const bool wasEmpty = LcdText.empty();
    LcdText = text;
    // Text arriving on an empty read-out sets the counter to 11 instead of asking for a repaint,
    // unless the name field is open.
    if (wasEmpty && !Edit->Visible)
      AnimationCounter = 11;
    else
      RequestRepaint();
  }
  LastMouse = {X, Y};
}

// One pixel up adds 0.1 and one to the right 0.02; with Ctrl only vertical travel counts, at 0.02.
// Moving 5 up and 10 right thus adds 0.7. The sum is held within 0 to knob.Upper, and changed is
// set even at a limit.
void TFmBrovane::DragGain(const TGainKnob& knob, vcl::TShiftState Shift, std::int32_t dx,
                          std::int32_t dy, std::string& text, bool& changed) {
  const bool fine = Shift.Contains(ssCtrl);
  float value = rtl::InExtendedPrecision(
      [fine](long double v, std::int32_t x, std::int32_t y) {
        return fine ? static_cast<float>(v + y * 0.02L)
                    : static_cast<float>(v + y * 0.1L + x * 0.02L);
      },
      static_cast<long double>(EffectModule->GetParameter(knob.Parameter)), dx, dy);
  if (value < 0)
    value = 0;
  else if (value > knob.Upper)
    value = knob.Upper;
  EffectModule->SetParameterAutomated(knob.Parameter, value);
  text = GainDragText(knob, value);
  changed = true;
}

// With Alt the value is scaled continuously: 10 pixels up multiply it by 1.01^10, about 1.105, and
// downward travel divides. Without Alt the travel is summed until it exceeds the knob's threshold
// and then moves the value one step.
void TFmBrovane::DragFrequency(const TFrequencyKnob& knob, vcl::TShiftState Shift, std::int32_t dy,
                               std::string& text, bool& changed) {
  const auto value = [&] { return EffectModule->GetParameter(knob.Parameter); };
  if (Shift.Contains(ssAlt)) {
    const long double factor = Shift.Contains(ssCtrl) ? 1.002L : 1.01L;
    float next = rtl::InExtendedPrecision(
        [](long double v, long double f, std::int32_t y) {
          return static_cast<float>(v * std::pow(f, static_cast<long double>(y)));
        },
        static_cast<long double>(value()), factor, dy);
    if (next < knob.Lower)
      next = knob.Lower;
    else if (next > knob.Upper)
      next = knob.Upper;
    EffectModule->SetParameterAutomated(knob.Parameter, next);
    StepAccumulator = 0;
    text = ContinuousText(knob, value());
    changed = true;
    return;
  }
  StepAccumulator += dy;
  // Clearing the sum drops travel beyond the threshold, so a long move still makes one step. An
  // empty next leaves the parameter alone but refreshes the text.
  const auto step = [&](std::optional<float> next) {
    if (next) EffectModule->SetParameterAutomated(knob.Parameter, *next);
    StepAccumulator = 0;
    text = StepText(knob, value());
    changed = true;
  };
  if (StepAccumulator > knob.StepThreshold) step(StepUp(knob, value()));
  if (StepAccumulator < -knob.StepThreshold) step(StepDown(knob, value()));
}

void TFmBrovane::BrowsePrograms(vcl::TShiftState Shift, std::int32_t dy, std::string& text,
                                bool& changed) {
  if (Shift.Contains(ssRight)) {
    const vcl::TPoint at = vcl::Mouse().CursorPos;
    PopupPreset->Popup(at.X, at.Y);
    DragMode = 0;
    return;
  }
  StepAccumulator += dy;
  const auto step = [&](std::int32_t direction) {
    const std::int32_t next = EffectModule->CurrentProgram() + direction;
    // Programs do not wrap: at either end the number stays.
    if (next >= 0 && next < EffectModule->numPrograms()) EffectModule->SetCurrentProgram(next);
    StepAccumulator = 0;
    text = ShortenedProgramName(EffectModule->GetCurrentProgramName());
    changed = true;
  };
  if (StepAccumulator > kBrowseThreshold) step(+1);
  if (StepAccumulator < -kBrowseThreshold) step(-1);
}

void TFmBrovane::BackgroundMouseUp(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, std::int32_t,
                                   std::int32_t) {
  EndDrag();
}

// The hidden pointer comes back where the drag began, on the knob's or the read-out's centre.
void TFmBrovane::EndDrag() {
  // DragMode still picks the rectangle here, so it is cleared last. Drag mode 2 maps to
  // KnobRects[0].
  if (DragMode != 0 && vcl::Screen().Cursor == vcl::crNone) {
    const gfx::TRect r = DragMode == kLcdDragMode ? LcdRect : KnobRects[DragMode - 2u];
    const vcl::TPoint centre =
        Background->ClientToScreen({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2});
    os::SetCursorPosition({centre.X, centre.Y});
  }
  vcl::Screen().Cursor = vcl::crDefault;
  DragMode = 0;
}

void TFmBrovane::BackgroundMouseWheel(vcl::TObject* Sender, vcl::TShiftState Shift,
                                      std::int32_t WheelDelta, vcl::TPoint MousePos, bool&) {
  if (!EffectModule) return;
  const vcl::TPoint p = Background->ScreenToClient(MousePos);
  for (const std::int32_t parameter : kWheelOrder) {
    const int knob = KnobNumberOfParameter(parameter);
    if (!KnobHit(knob, p)) continue;
    DragMode = kKnobTable[static_cast<std::size_t>(knob)].DragMode;
    break;
  }
  const bool onLcd = gfx::PtInRect(LcdRect, p.X, p.Y);
  std::int32_t offset = 1;
  if (onLcd) {
    DragMode = kLcdDragMode;
    // With the pointer at rest, notches in one direction add up to 10, 20, 30, so the third one
    // passes kBrowseThreshold.
    offset = 10;
  } else if (KnobHit(kPhaseKnob, p)) {
    EffectModule->SetParameterAutomated(TBrovaneDataModule::kPhaseSwitch, WheelDelta > 0 ? 1 : 0);
    LastMouse = p;
    return;
  }
  vcl::TShiftState shift = Shift;
  // The notch is played as a drag: ssLeft keeps DragMode from being cleared, and ssAlt makes
  // frequency knobs move by a factor instead of waiting for their step threshold. A notch is 1
  // pixel on a knob, so 1 percent for a frequency without Ctrl.
  shift.Include(ssAlt);
  shift.Include(ssLeft);
  BackgroundMouseMove(Sender, shift, p.X, WheelDelta > 0 ? p.Y - offset : p.Y + offset);
  // Browsing ends with the run, so that later pointer travel does not change programs.
  if (onLcd) DragMode = 0;
  // Puts back the real position, because the move above stored the shifted one.
  LastMouse = p;
}

TFmBrovane::~TFmBrovane() {
  // The screen cursor outlives this window, so a hidden one must be restored.
  if (vcl::Screen().Cursor == vcl::crNone) vcl::Screen().Cursor = vcl::crDefault;
}
