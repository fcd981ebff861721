#pragma once

// Translation of the keys that a host forwards to the editor into Windows key codes.

#include "framework/DVSTEffect.h"

#include <cstdint>

// The Shift and Alt bits of TVstKeyCode::modifier.
inline constexpr std::uint8_t kVstModifierShift = 1;
inline constexpr std::uint8_t kVstModifierAlt = 2;

// The character code when the key has one (less 32 with Shift, whatever the character), else the
// Windows virtual-key code of its VST virtual key; 0 for no key or an unknown one.
std::int32_t TranslateVstKeyCode(const TVstKeyCode& key);
