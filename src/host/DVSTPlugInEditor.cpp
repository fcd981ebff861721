#include "host/DVSTPlugIn.h"

void TVstPlugIn::CloseEdit() {
  if (!Effect) return;
  if (OnCloseEdit) OnCloseEdit(this);
  if (EffectOptions().Contains(TEffFlag::effFlagsHasEditor)) EditClose();
  FEditVisible = false;
}
