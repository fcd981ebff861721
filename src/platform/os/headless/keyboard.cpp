/*
 * Packs the modifier keys into one atomic value, so a reader gets all three from the same call of
 * SetModifierKeys. The focus comes from the headless windows.
 */
#include "platform/os/headless/keyboard.h"

#include "platform/os/headless/window.h"

#include <atomic>

namespace os {
namespace {

// Shift, Ctrl and Alt as bits 0, 1 and 2.
std::atomic<unsigned> held{0};

} // namespace

ModifierKeys PressedModifierKeys() {
  const unsigned keys = held.load();
  return {(keys & 1) != 0, (keys & 2) != 0, (keys & 4) != 0};
}

void headless::SetModifierKeys(ModifierKeys keys) {
  // Shift with Alt gives 1 | 4 = 5.
  held.store((keys.shift ? 1u : 0u) | (keys.ctrl ? 2u : 0u) | (keys.alt ? 4u : 0u));
}

WindowHandle KeyboardFocusWindow() {
  return headless::FocusedWindow();
}

} // namespace os
