/*
 * Keeps one set of bitmaps in a function-local static and fills the background, both knob strips
 * and the window from embedded PNGs. LoadEditorSkins makes each absent one in turn through
 * LoadSkinImage. The knob strips also pass through StackFrames, so that a frame is found by its
 * row offset alone, as the small knobs' hit test does. SkinAbout and SkinScroll are freed here but
 * not loaded.
 */
#include "editor/BrovaneGUISkins.h"

#include "editor/BrovaneGUIKnobs.h"
#include "platform/gfx/png.h"
#include "platform/vcl/Streams.h"

#include <span>

namespace {

using TSkin = std::unique_ptr<gfx::TBitmap32>;

// The variable is set only once its bitmap is complete.
template <class Make>
void LoadWhenAbsent(TSkin& skin, Make make) {
  if (!skin) skin = std::make_unique<gfx::TBitmap32>(make());
}

gfx::TBitmap32 WithDrawMode(gfx::TBitmap32 bitmap, gfx::TDrawMode mode) {
  bitmap.SetDrawMode(mode);
  return bitmap;
}

} // namespace

void TEditorSkins::FreeAll() {
  SkinBackground.reset();
  SkinBigKnob.reset();
  SkinWindow.reset();
  SkinSmallKnob.reset();
  SkinAbout.reset();
  SkinScroll.reset();
}

TEditorSkins& EditorSkins() {
  static TEditorSkins skins;
  return skins;
}

gfx::TBitmap32 LoadSkinImage(std::string_view resource) {
  vcl::TResourceStream stream(resource, "RCDATA");
  // The span points into the stream's memory, so decoding must finish before the stream goes out
  // of scope.
  return gfx::ReadPng(std::span(static_cast<const std::byte*>(stream.Memory()),
                                static_cast<std::size_t>(stream.Size())));
}

gfx::TBitmap32 StackFrames(const gfx::TBitmap32& strip, int frameCount) {
  // A width of 100 with 3 frames gives 33, and a count of 0 gives an empty bitmap that is returned
  // at once.
  const int frameWidth = frameCount > 0 ? strip.Width() / frameCount : 0;
  const int height = strip.Height();
  gfx::TBitmap32 stacked(frameWidth, frameCount * height);
  stacked.SetDrawMode(gfx::TDrawMode::dmBlend);
  if (stacked.Empty()) return stacked;
  gfx::TBitmap32 source = strip;
  source.SetDrawMode(gfx::TDrawMode::dmOpaque); // a plain copy that keeps alpha
  for (int i = 0; i < frameCount; ++i)
    stacked.Draw(0, i * height, gfx::TRect{i * frameWidth, 0, (i + 1) * frameWidth, height},
                 source);
  return stacked;
}

void LoadEditorSkins() {
  TEditorSkins& skins = EditorSkins();
  LoadWhenAbsent(skins.SkinBackground, [] {
    return WithDrawMode(LoadSkinImage("Background"), gfx::TDrawMode::dmOpaque);
  });
  LoadWhenAbsent(skins.SkinBigKnob,
                 [] { return StackFrames(LoadSkinImage("BigKnob"), kFrameCount); });
  LoadWhenAbsent(skins.SkinSmallKnob,
                 [] { return StackFrames(LoadSkinImage("SmallKnob"), kFrameCount); });
  LoadWhenAbsent(skins.SkinWindow,
                 [] { return WithDrawMode(LoadSkinImage("Window"), gfx::TDrawMode::dmBlend); });
}
