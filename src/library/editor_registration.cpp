// The effect opens the skinned editor, which sits in a layer above it.
#include "editor/BrovaneGUI.h"

namespace {

const bool registered = [] {
  RegisterBrovaneEditor();
  return true;
}();

} // namespace
