#include "framework/DVSTKeyCodes.h"

#include <array>

namespace {

// Windows virtual-key codes by VST virtual key; 0 is no key.
// clang-format off
constexpr std::array<std::uint8_t, 58> kWindowsKeys{{
    0x00,
    0x08, 0x09, 0x0C, 0x0D, 0x13, 0x1B, 0x20,   // backspace, tab, clear, return, pause, escape,
                                                // space
    0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28,   // next, end, home, left, up, right, down
    0x26, 0x28,                                 // page up and down give the up and down arrows
    0x29, 0x2A, 0x0D, 0x2C, 0x2D, 0x2E, 0x2F,   // select, print, enter (as return), print screen,
                                                // insert, delete, help
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39,  // keypad digits give main digits
    0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F,         // multiply, add, separator, subtract,
                                                // decimal, divide
    0x70, 0x71, 0x72, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0x7B,  // F1 .. F12
    0x90, 0x91, 0x10, 0x11, 0x12, 0x5D,         // num lock, scroll lock, shift, control,
                                                // alt, equals
}};
// clang-format on

} // namespace

std::int32_t TranslateVstKeyCode(const TVstKeyCode& key) {
  if (key.character != 0) {
    if ((key.modifier & kVstModifierShift) == 0) return key.character;
    // The host's character is any 32-bit number; the subtraction wraps instead of overflowing.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(key.character) - 32u);
  }
  return key.virt < kWindowsKeys.size() ? kWindowsKeys[key.virt] : 0;
}
