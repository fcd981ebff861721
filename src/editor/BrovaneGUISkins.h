#pragma once

// The editor's skins, shared by every editor of the library: made on first need from the PNG
// images embedded as RCDATA, kept until the library unloads. Only the editors' window thread
// makes, draws and frees them. An absent skin is drawn as nothing.

#include "platform/gfx/bitmap32.h"

#include <memory>
#include <string_view>

struct TEditorSkins {
  std::unique_ptr<gfx::TBitmap32> SkinBackground;
  std::unique_ptr<gfx::TBitmap32> SkinBigKnob;
  std::unique_ptr<gfx::TBitmap32> SkinSmallKnob;
  std::unique_ptr<gfx::TBitmap32> SkinWindow;
  std::unique_ptr<gfx::TBitmap32> SkinAbout;
  std::unique_ptr<gfx::TBitmap32> SkinScroll;

  TEditorSkins() = default;
  TEditorSkins(const TEditorSkins&) = delete;
  TEditorSkins& operator=(const TEditorSkins&) = delete;
  // The unit's finalization: frees them in the order the editor has always freed them.
  ~TEditorSkins() { FreeAll(); }
  void FreeAll();
};

TEditorSkins& EditorSkins();

// The face, both knob strips and the glass, each only when absent. A skin that cannot be
// found or decoded raises (EResNotFound, EInvalidGraphic) and stays absent, so that the next
// editor tries again; the skins before it are kept.
void LoadEditorSkins();

// The embedded PNG image of that name, decoded; opaque when it has no alpha channel. Raises
// EResNotFound or EInvalidGraphic.
gfx::TBitmap32 LoadSkinImage(std::string_view resource);

// A film strip of frameCount frames side by side, re-stacked so that frame i fills rows
// i * H to i * H + H - 1 (H the image height), alpha kept; columns beyond the last whole frame
// are dropped. Draws blended.
gfx::TBitmap32 StackFrames(const gfx::TBitmap32& strip, int frameCount);
