// The about screen: it borrows the paint box, the timer and the animation counter by
// swapping the paint box's handlers, and any press gives them back.

#include "editor/BrovaneGUI.h"

#include "editor/BrovaneGUISkins.h"

namespace {

// The counter loses one per timer tick, so the show is 770 ticks of 48 ms, about 37 seconds. The
// title stands down to 730, fades until 701, the credits run from 700 to 37, and the title returns
// from 36 to 0, where it stays.
constexpr std::int32_t kAboutTicks = 770;
constexpr std::int32_t kAboutInterval = 48;
constexpr std::int32_t kEditorInterval = 28;
constexpr std::int32_t kScrollStart = 700; // the credits scroll from here down to kFadeIn
constexpr std::int32_t kFadeIn = 36;
constexpr std::int32_t kFadeOutTicks = 30;
constexpr std::int32_t kScrollX = 28;
constexpr std::int32_t kScrollWidth = 272;
constexpr gfx::TRect kTitle{0, 0, kScrollWidth, 160};
constexpr gfx::TRect kFooter{0, 365, kScrollWidth, 410};

// Both again when either is missing; a picture that fails to load stays absent.
void LoadAboutSkins() {
  TEditorSkins& skins = EditorSkins();
  if (skins.SkinAbout && skins.SkinScroll) {
    // Painting leaves its last fade alpha on this shared bitmap, so a later showing has to reset
    // it.
    skins.SkinScroll->SetMasterAlpha(255);
    return;
  }
  // Each pointer is emptied before its picture is loaded, so a load that throws leaves it null. A
  // failing first load also skips the second.
  try {
    skins.SkinAbout.reset();
    skins.SkinAbout = std::make_unique<gfx::TBitmap32>(LoadSkinImage("About"));
    skins.SkinAbout->SetDrawMode(gfx::TDrawMode::dmOpaque);
    skins.SkinScroll.reset();
    skins.SkinScroll = std::make_unique<gfx::TBitmap32>(LoadSkinImage("Scroll"));
    skins.SkinScroll->SetDrawMode(gfx::TDrawMode::dmBlend);
    skins.SkinScroll->SetMasterAlpha(255);
  } catch (...) {
  }
}

void DrawTitleAndFooter(gfx::TBitmap32& buffer, gfx::TBitmap32& scroll, std::int32_t alpha) {
  // The callers' formulas keep alpha within 0 to 255, which the narrowing cast relies on. The
  // alpha stays on the bitmap after this call.
  scroll.SetMasterAlpha(static_cast<std::uint8_t>(alpha));
  buffer.Draw(kScrollX, 20, kTitle, scroll);
  buffer.Draw(kScrollX, 195, kFooter, scroll);
}

} // namespace

void TFmBrovane::StartAboutScreen() {
  LoadAboutSkins();
  Background->OnMouseMove = nullptr;
  Background->OnMouseDown = [this](vcl::TObject* sender, vcl::TMouseButton button,
                                   vcl::TShiftState shift, std::int32_t x,
                                   std::int32_t y) { AboutMouseDown(sender, button, shift, x, y); };
  Background->OnPaintBuffer = [this](vcl::TObject* sender) { AboutPaintBuffer(sender); };
  Timer->Interval = kAboutInterval;
  // A counter above zero is what makes the timer invalidate the paint box, so the next tick shows
  // the first picture.
  AnimationCounter = kAboutTicks;
}

void TFmBrovane::AboutPaintBuffer(vcl::TObject*) {
  gfx::TBitmap32& buffer = Background->Buffer();
  const TEditorSkins& skins = EditorSkins();
  const vcl::TBufferUpdate update(*Background);
  const std::int32_t n = AnimationCounter;
  if (skins.SkinAbout) buffer.Draw(0, 0, *skins.SkinAbout);
  gfx::TBitmap32* scroll = skins.SkinScroll.get();
  if (!scroll) return;
  if (n > kScrollStart)
    DrawTitleAndFooter(buffer, *scroll,
                       n - kScrollStart > kFadeOutTicks ? 255
                                                        : (n - kScrollStart) * 255 / kFadeOutTicks);
  if (n > kFadeIn) {
    // Above 700 the title has just been drawn from the same bitmap with its fade alpha, which must
    // not carry over to the credits.
    scroll->SetMasterAlpha(255);
    // The window of source rows ends at t and moves down one row per tick, so the credits rise
    // from the bottom edge. At 700 t is 0 and the window lies wholly above the picture; at 600
    // rows 0 to 99 have come in.
    const std::int32_t t = kScrollStart - n;
    const std::int32_t rows = ClientHeight - 10;
    buffer.Draw(kScrollX, 4, {0, t - rows, kScrollWidth, t}, *scroll);
  } else {
    DrawTitleAndFooter(buffer, *scroll, (kFadeIn - n) * 255 / kFadeIn);
  }
}

void TFmBrovane::AboutMouseDown(vcl::TObject*, vcl::TMouseButton, vcl::TShiftState, std::int32_t,
                                std::int32_t) {
  Background->OnMouseMove = [this](vcl::TObject* sender, vcl::TShiftState shift, std::int32_t x,
                                   std::int32_t y) { BackgroundMouseMove(sender, shift, x, y); };
  Background->OnMouseDown = [this](vcl::TObject* sender, vcl::TMouseButton button,
                                   vcl::TShiftState shift, std::int32_t x, std::int32_t y) {
    BackgroundMouseDown(sender, button, shift, x, y);
  };
  Background->OnPaintBuffer = [this](vcl::TObject* sender) { BackgroundPaintBuffer(sender); };
  Timer->Interval = kEditorInterval;
  // Zero must come before RequestRepaint, which acts only on an idle counter and sets it to 1. A
  // leftover such as 500 would also throw the knob glide far outside its 11 ticks.
  AnimationCounter = 0;
  RequestRepaint();
}
