/*
 * Opens the effect with its editor, brings both into a wanted state and hands out the painted back
 * buffer. Apply comes before Paint, and RenderEditor runs the pair on a session of its own.
 * Module, effect and editor live until the destructor closes the effect.
 */
#include "editor_session.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUIFont.h"
#include "framework/DVSTOpcodes.h"

#include <stdexcept>
#include <string>

TEditorSession::TEditorSession(void* parentWindow) {
  // Comes before the editor is made, and its removal after the editor is gone.
  InstallEmbeddedFont();
  RegisterBrovaneEditor();
  module_ = vcl::Create<TBrovaneDataModule>(nullptr);
  effect_ = module_->GetEffect();
  Dispatch(effOpen);
  if (parentWindow) {
    Dispatch(effEditOpen, 0, 0, parentWindow);
  } else {
    vcl::TCustomForm* form = nullptr;
    module_->OnEditOpen(module_, form);
    module_->SetEditorForm(vcl::TOwnedPtr<vcl::TCustomForm>(form));
  }
  editor_ = dynamic_cast<TFmBrovane*>(module_->EditorForm());
  if (!editor_) throw std::runtime_error("the effect made no editor");
}

TEditorSession::~TEditorSession() {
  Dispatch(effClose); // frees the module and its editor
  RemoveEmbeddedFont();
}

intptr_t TEditorSession::Dispatch(std::int32_t opcode, std::int32_t index, intptr_t value,
                                  void* ptr, float opt) {
  return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

void TEditorSession::Apply(const TEditorState& state) {
  // The program change shows the program's name on the read-out, as it does for a host.
  if (state.Program < 0 || state.Program >= module_->numPrograms())
    throw std::out_of_range("there is no program " + std::to_string(state.Program));
  Dispatch(effSetProgram, 0, state.Program);
  if (state.Pointer)
    editor_->BackgroundMouseMove(editor_->Background, {}, state.Pointer->X, state.Pointer->Y);
  // Set last, so that no count left by the program change or the pointer move replaces the
  // requested one.
  editor_->AnimationCounter = state.AnimationCounter;
}

const gfx::TBitmap32& TEditorSession::Paint() {
  editor_->Background->Invalidate();
  editor_->Background->PaintBuffer();
  return editor_->Background->Buffer();
}

gfx::TBitmap32 RenderEditor(const TEditorState& state) {
  TEditorSession session;
  session.Apply(state);
  // Returned by value: the copy is made before the session and its buffer go.
  return session.Paint();
}

std::int32_t FactoryProgramCount() {
  return TEditorSession().Module().numPrograms();
}
