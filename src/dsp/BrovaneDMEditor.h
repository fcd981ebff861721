#pragma once

// The effect's narrow way to its editor, which lives in a layer above it: the editor registers
// a factory for its form when it is linked in, and its form answers the view's two requests.
// Without a factory the effect hands the host no editor form.

namespace vcl {
class TCustomForm;
}

class TBrovaneDataModule;

// What the effect asks of an open editor form.
class TBrovaneEditorView {
public:
  virtual ~TBrovaneEditorView() = default;
  // Repaint at the next paint (the form's background paint box).
  virtual void InvalidateBackground() = 0;
  // Show the current program's name in the read-out.
  virtual void ShowProgramNameOnLcd() = 0;
};

// A new editor form that shows the module, owned by the caller. The form implements
// TBrovaneEditorView.
using TBrovaneEditorFactory = vcl::TCustomForm* (*)(TBrovaneDataModule& module);

// Stays in force for every module until another factory, or none (nullptr), is registered.
void RegisterBrovaneEditorFactory(TBrovaneEditorFactory factory);
TBrovaneEditorFactory BrovaneEditorFactory();
