/*
 * Reports which modifier keys are down and which window has the keyboard focus, as the calling
 * thread sees them.
 */
#include "platform/os/keyboard.h"

#include <windows.h>

namespace os {

ModifierKeys PressedModifierKeys() {
  const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return {down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU)};
}

} // namespace os

os::WindowHandle os::KeyboardFocusWindow() {
  return GetFocus();
}
