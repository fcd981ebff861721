#pragma once

#include <cstdint>

namespace os {

// A window of the OS (an HWND on Windows).
using WindowHandle = void*;

// Window message numbers (WM_KEYDOWN ...), named apart from the Windows macros.
inline constexpr std::uint32_t kWmKeyDown = 0x0100;
inline constexpr std::uint32_t kWmKeyUp = 0x0101;
inline constexpr std::uint32_t kWmChar = 0x0102;
inline constexpr std::uint32_t kWmSysKeyDown = 0x0104;
inline constexpr std::uint32_t kWmSysKeyUp = 0x0105;
inline constexpr std::uint32_t kWmFontChange = 0x001D;

// Posting to this handle reaches every top-level window (HWND_BROADCAST).
inline const WindowHandle kBroadcastWindow = reinterpret_cast<WindowHandle>(std::uintptr_t{0xFFFF});

// Queues a message for the window's thread without waiting for it to be handled.
bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam);

} // namespace os
