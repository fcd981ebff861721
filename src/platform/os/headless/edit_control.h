#pragma once

#include "platform/os/edit_control.h"

#include <optional>
#include <string>

namespace os {

// What a test can read back of a headless edit field besides its text and caret.
struct EditFieldState {
  std::string fontFace;
  int fontPoints = 0;
  bool transparent = false;
};

namespace headless {
std::optional<EditFieldState> FindEditField(WindowHandle edit);
} // namespace headless

} // namespace os
