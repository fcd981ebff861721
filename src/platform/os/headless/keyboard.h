#pragma once

#include "platform/os/keyboard.h"

namespace os::headless {

// The modifier keys that the headless keyboard reports until they are set again.
void SetModifierKeys(ModifierKeys keys);

} // namespace os::headless
