#pragma once

// The system's single-line edit field as a child window. Its client sees every message first;
// what the client leaves unhandled the field handles itself: keys (kWmKeyDown, kWmChar) edit
// the text and move the caret, and a left press (kWmLButtonDown) takes the focus and puts the
// caret at the gap between characters nearest to it. After the text has changed, by a key or by
// SetEditText, the client receives kWmEditChanged.
//
// A transparent field paints nothing itself: its paint messages (with their device context)
// and its background erasing go to the client alone, and the system's caret stays hidden.

#include "platform/os/window.h"

#include <cstdint>
#include <string>

namespace os {

inline constexpr std::uint32_t kWmEraseBackground = 0x0014;
inline constexpr std::uint32_t kWmEditChanged = 0x8000 + 0x0101;

// Virtual keys that the field handles.
inline constexpr std::uint32_t kVkBack = 0x08;
inline constexpr std::uint32_t kVkReturn = 0x0D;
inline constexpr std::uint32_t kVkEnd = 0x23;
inline constexpr std::uint32_t kVkHome = 0x24;
inline constexpr std::uint32_t kVkLeft = 0x25;
inline constexpr std::uint32_t kVkRight = 0x27;
inline constexpr std::uint32_t kVkDelete = 0x2E;

// Created hidden, as a child of params.parent; nil when the system refuses it.
WindowHandle CreateEditControl(const WindowParams& params, WindowClient* client);

std::string EditText(WindowHandle edit);
void SetEditText(WindowHandle edit, const std::string& text);
// The caret: the number of characters before it.
int EditSelStart(WindowHandle edit);
void SetEditSelStart(WindowHandle edit, int position);
void SetEditFont(WindowHandle edit, const std::string& face, int points);
void SetEditTransparent(WindowHandle edit, bool transparent);

} // namespace os
