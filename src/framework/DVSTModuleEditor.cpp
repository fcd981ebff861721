// The module's editor as the host sees it: its rectangle, opening, closing and idling. The
// module does not open editor forms yet, so it answers as a module without one.

#include "framework/DVSTModuleBase.h"

std::int32_t TCustomVSTModule::EditOpen(void*) {
  return 0;
}

void TCustomVSTModule::EditClose() {
  FEditorForm.reset();
}

void TCustomVSTModule::EditIdle() {}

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
