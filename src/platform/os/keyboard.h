#pragma once

#include "platform/os/window_messages.h"

namespace os {

// The modifier keys held down while the current input message was made.
struct ModifierKeys {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool operator==(const ModifierKeys&) const = default;
};

ModifierKeys PressedModifierKeys();

// The window of this thread that has the keyboard focus, or nil.
WindowHandle KeyboardFocusWindow();

} // namespace os
