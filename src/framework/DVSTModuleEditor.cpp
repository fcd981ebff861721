// The module's editor as the host sees it: its rectangle, opening, closing and idling.

#include "framework/DVSTModuleBase.h"
#include "platform/vcl/CustomForm.h"

#include <algorithm>

std::int32_t TCustomVSTModule::EditOpen(void* ParentWindow) {
  // Some hosts open again without closing: the first form must not stay behind.
  if (FEditorForm) EditClose();
  vcl::TCustomForm* GUI = nullptr;
  if (OnEditOpen) OnEditOpen(this, GUI);
  if (!GUI) return 0;
  FEditorForm.reset(GUI);
  bool placed = false;
  try {
    PlaceEditorForm(*GUI, ParentWindow);
    placed = true;
    FireEditorParameterChanges();
  } catch (...) {
  }
  return placed ? 1 : 0;
}

void TCustomVSTModule::PlaceEditorForm(vcl::TCustomForm& form, void* ParentWindow) {
  form.ParentWindow = static_cast<os::WindowHandle>(ParentWindow);
  form.Visible = true;
  form.BorderStyle = vcl::TFormBorderStyle::bsNone;
  form.SetBounds(0, 0, form.Width, form.Height);
  form.Invalidate();
}

// Lets the owner bring a new editor up to date with every stored value.
void TCustomVSTModule::FireEditorParameterChanges() {
  if (!OnParameterChange || IsInChunkMode()) return;
  std::vector<float>* values = &FParameterValues;
  if (numPrograms() > 0) {
    TCustomVstProgram* program = CurrentProgramItem();
    if (!program) return;
    values = &program->ParameterValues;
  }
  const std::int32_t count = std::min(ParameterProperties().Count(), numParams());
  for (std::int32_t i = 0; i < count && static_cast<std::size_t>(i) < values->size(); ++i)
    OnParameterChange(this, i, (*values)[i]);
}

void TCustomVSTModule::EditClose() {
  if (OnEditClose) OnEditClose(this);
  FEditorForm.reset();
}

void TCustomVSTModule::EditIdle() {
  if (!FEditorForm || !FEditorNeedsUpdate.load(std::memory_order_relaxed)) return;
  if (OnEditIdle) OnEditIdle(this);
  FEditorNeedsUpdate.store(false, std::memory_order_relaxed);
  // The idle handler may have closed the editor.
  if (FEditorForm) FEditorForm->Invalidate();
}

void TCustomVSTModule::RequestEditorUpdate() {
  FEditorNeedsUpdate.store(true, std::memory_order_relaxed);
}

// The host receives the address of the module's own rectangle; without a form only its top and
// left are known.
std::int32_t TCustomVSTModule::EditGetRect(void* ptr) {
  if (!ptr) return 0;
  *static_cast<ERect**>(ptr) = &FEditorRect;
  FEditorRect.top = 0;
  FEditorRect.left = 0;
  if (!FEditorForm) return 0;
  FEditorRect.bottom = static_cast<std::int16_t>(FEditorForm->ClientHeight);
  FEditorRect.right = static_cast<std::int16_t>(FEditorForm->ClientWidth);
  return 1;
}
