#pragma once

// An opened Brovane effect with its skinned editor, made as a host makes them: the effect
// opened through its effect record, the editor through the effect's editor factory and held by
// the module as its editor form. Used to render the editor without a window system and to
// drive the same editor in a real window.

#include "editor/BrovaneGUI.h"
#include "platform/gfx/bitmap32.h"

#include <cstdint>
#include <optional>

class TBrovaneDataModule;
struct AEffect;

// What a rendering shows: a factory program, where the pointer rests (its hover read-out) and
// how many ticks of the fade and glide are left at paint time.
struct TEditorState {
  std::int32_t Program = 0;
  std::optional<vcl::TPoint> Pointer;
  std::int32_t AnimationCounter = 0;
};

class TEditorSession {
public:
  // Installs the editor's font for the session's lifetime (as loading the library does). With
  // a parent window the editor is opened in it through effEditOpen, as a host opens it;
  // without, the effect only makes the form, which shows nowhere.
  explicit TEditorSession(void* parentWindow = nullptr);
  ~TEditorSession();
  TEditorSession(const TEditorSession&) = delete;
  TEditorSession& operator=(const TEditorSession&) = delete;

  TBrovaneDataModule& Module() { return *module_; }
  TFmBrovane& Editor() { return *editor_; }
  AEffect& Effect() { return *effect_; }
  intptr_t Dispatch(std::int32_t opcode, std::int32_t index = 0, intptr_t value = 0,
                    void* ptr = nullptr, float opt = 0);

  // Selects the program as a host does and brings the editor into the state; raises
  // std::out_of_range for a program that the effect does not have.
  void Apply(const TEditorState& state);
  // The back buffer after a full repaint of the editor as it stands.
  const gfx::TBitmap32& Paint();

private:
  TBrovaneDataModule* module_;
  AEffect* effect_;
  TFmBrovane* editor_ = nullptr;
};

// The editor in the state, painted once.
gfx::TBitmap32 RenderEditor(const TEditorState& state);
// How many factory programs the effect has.
std::int32_t FactoryProgramCount();
