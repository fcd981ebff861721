// The editor's painting: the face, the knobs at their gliding values, the read-out text with
// its fade-in or its rename caret, the glass; and the timer that drives fades and glides.

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUI.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUISkins.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace {

constexpr gfx::TColor32 kLcdInk = 0x00373C3C;
constexpr gfx::TColor32 kOpaque = 0xFF000000;
constexpr int kLcdTextTop = 92;
constexpr int kLcdCaretBottom = 104;
constexpr int kGlideTicks = 11;
constexpr int kFadeTicks = 5;

int Half(const gfx::TFont32& font, std::string_view text) {
  return font.TextWidth(text) / 2;
}

} // namespace

// Mixes the target with the value already shown, not with the starting value. From 0 towards 11,
// counter 10 gives 1 and counter 9 gives 2/11 of 11 plus 9/11 of 1, about 2.82. Counter 11 changes
// nothing, and 0 lands exactly on the target. Above 11 the target's weight would turn negative.
float GlideDisplayedValue(float displayed, float value, std::int32_t counter) {
  if (counter <= 0) return value;
  return rtl::InExtendedPrecision(
      [](float d, float v, std::int32_t c) {
        const long double n = c;
        return static_cast<float>(static_cast<long double>(v) * (kGlideTicks - n) / kGlideTicks +
                                  (n / kGlideTicks) * d);
      },
      displayed, value, counter);
}

// The text is invisible at 11, has alpha 51 at 10 and is full from 6 down. The clamp catches
// counters above 11, whose share is negative.
std::uint8_t LcdTextAlpha(std::int32_t counter) {
  if (counter <= kFadeTicks) return 255;
  const std::int32_t alpha = rtl::InExtendedPrecision(
      [](std::int32_t c) {
        const long double share = static_cast<long double>(kGlideTicks - c) / kFadeTicks;
        return rtl::RoundHalfEven(static_cast<double>(share * 255));
      },
      counter);
  return static_cast<std::uint8_t>(std::clamp(alpha, 0, 255));
}

void TFmBrovane::BackgroundPaintBuffer(vcl::TObject*) {
  gfx::TBitmap32& buffer = Background->Buffer();
  const vcl::TBufferUpdate update(*Background);
  const TEditorSkins& skins = EditorSkins();
  if (skins.SkinBackground)
    buffer.Draw(0, 0, *skins.SkinBackground);
  else
    buffer.Clear(kOpaque); // nothing of an earlier buffer may survive
  // The knobs pick their frames from the displayed values, so these move first. Each paint thus
  // advances the glide, even a second one at the same counter.
  UpdateDisplayedValues();
  DrawKnobs(buffer);
  DrawLcdText(buffer);
  // Drawn last, so that it lies over the knobs and the text.
  if (skins.SkinWindow) buffer.Draw(OverlayPosition.X, OverlayPosition.Y, *skins.SkinWindow);
}

void TFmBrovane::UpdateDisplayedValues() {
  // Without an effect module the knobs keep the values last shown.
  if (!EffectModule) return;
  const std::int32_t n = AnimationCounter;
  for (std::size_t i = 0; i < DisplayedValues.size(); ++i)
    DisplayedValues[i] = GlideDisplayedValue(
        DisplayedValues[i], EffectModule->GetParameter(static_cast<std::int32_t>(i)), n);
}

void TFmBrovane::DrawKnobs(gfx::TBitmap32& buffer) const {
  const TEditorSkins& skins = EditorSkins();
  for (const int number : kKnobPaintOrder) {
    const TKnob& knob = kKnobTable[static_cast<std::size_t>(number)];
    const auto& strip = knob.Strip == TKnobStrip::ksBig ? skins.SkinBigKnob : skins.SkinSmallKnob;
    if (!strip) continue;
    const int size = FrameSize(knob.Strip);
    const int frame = KnobFrameIndex(static_cast<std::uint32_t>(knob.Parameter));
    // KnobRects runs parallel to the knob table and takes the knob number, while the frame is
    // looked up by parameter.
    const gfx::TRect& place = KnobRects[static_cast<std::size_t>(number)];
    // Frames are stacked vertically: frame 57 of the big strip covers rows 5301 up to 5394.
    buffer.Draw(place.Left, place.Top, gfx::TRect{0, frame * size, size, (frame + 1) * size},
                *strip);
  }
}

void TFmBrovane::DrawLcdText(gfx::TBitmap32& buffer) const {
  const gfx::TFont32& font = Background->BufferFont();
  if (Edit->GetVisible()) {
    const TRenameLayout at = RenameLayout();
    const std::string_view text = LcdText;
    // The text is drawn in two pieces around the caret, at full alpha whatever the counter says.
    font.RenderText(buffer, at.Left, kLcdTextTop, text.substr(0, at.Caret), kOpaque | kLcdInk);
    buffer.VertLine(at.CaretX, kLcdTextTop, kLcdCaretBottom, kOpaque | kLcdInk);
    font.RenderText(buffer, at.CaretX + 2, kLcdTextTop, text.substr(at.Caret), kOpaque | kLcdInk);
    return;
  }
  const std::uint32_t alpha = LcdTextAlpha(AnimationCounter);
  // The ink's top byte is zero, so the alpha can be or-ed in. It is unsigned because shifting 255
  // by 24 would overflow a signed int.
  font.RenderText(buffer, 262 - Half(font, LcdText), kLcdTextTop, LcdText, alpha << 24 | kLcdInk);
}

TFmBrovane::TRenameLayout TFmBrovane::RenameLayout() const {
  const gfx::TFont32& font = Background->BufferFont();
  // The caret may stand behind a text that changed since it was placed.
  const auto k =
      std::min(static_cast<std::size_t>(std::max(Edit->GetSelStart(), 0)), LcdText.size());
  // In extended precision, where 1.05 x 30 lies just below 31.5 and rounds down.
  const int hw = rtl::InExtendedPrecision(
      [](int width) { return static_cast<int>(std::lrint(1.05L * width)); },
      font.TextWidth(std::string_view(LcdText).substr(0, k)));
  // With the caret in front, the tail starts 4 pixels right of this, exactly where the centre of
  // 262 puts the text outside renaming. For a text 80 wide and a head of 30, left is 218, the
  // caret 251 and the tail 253.
  const int left = 258 - Half(font, LcdText);
  return {left, k, left + 2 + hw};
}

// Measures the gaps with the same positions as DrawLcdText, so the two must change together. The
// result runs from 0 to the text's length; an empty text gives 0.
std::size_t TFmBrovane::RenameGapNearest(int x) const {
  const TRenameLayout at = RenameLayout();
  const gfx::TFont32& font = Background->BufferFont();
  const std::string_view text = LcdText;
  // The gap before character j as drawn: in the head, at the caret, or in the tail.
  const auto gapX = [&](std::size_t j) {
    if (j < at.Caret) return at.Left + font.TextWidth(text.substr(0, j));
    if (j == at.Caret) return at.CaretX;
    return at.CaretX + 2 + font.TextWidth(text.substr(at.Caret, j - at.Caret));
  };
  std::size_t nearest = 0;
  int distance = std::abs(gapX(0) - x);
  for (std::size_t j = 1; j <= text.size(); ++j) {
    // Strictly nearer, so of two equally distant gaps the left one wins.
    if (const int d = std::abs(gapX(j) - x); d < distance) {
      nearest = j;
      distance = d;
    }
  }
  return nearest;
}

std::int32_t TFmBrovane::KnobFrameIndex(std::uint32_t parameter) const {
  // The parameter is unsigned, so a negative number converted to it is large and also ends here.
  if (parameter >= static_cast<std::uint32_t>(kKnobCount)) return 0;
  return KnobFrame(static_cast<std::int32_t>(parameter), DisplayedValues[parameter]);
}

void TFmBrovane::RequestRepaint() {
  // A running counter repaints on each tick anyway, and overwriting it would cut the glide short.
  // From 1 the next tick reaches 0 and paints the final values.
  if (AnimationCounter == 0) AnimationCounter = 1;
}

void TFmBrovane::TimerTimer(vcl::TObject*) {
  // Comes before the counter test, so that requests are served while no animation runs.
  TakeOverRequests();
  if (AnimationCounter <= 0) return;
  // Counts down before the paint, so the last paint sees 0 and settles knobs and text.
  --AnimationCounter;
  Background->Invalidate();
}

void TFmBrovane::TakeOverRequests() {
  // The exchange reads and clears in one step, so a request set meanwhile by another thread is
  // kept for the next tick. Several requests before a tick merge into one.
  if (FProgramNameRequested.exchange(false)) ShowProgramNameOnLcd();
  if (FRepaintRequested.exchange(false)) Background->Invalidate();
}

void TFmBrovane::InvalidateBackground() {
  // Another thread only sets the flag; the next timer tick does the invalidating.
  if (OnWindowThread())
    Background->Invalidate();
  else
    FRepaintRequested.store(true);
}
