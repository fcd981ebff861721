#include "platform/os/window_timer.h"

#include <windows.h>

namespace os {

bool SetWindowTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs) {
  return SetTimer(static_cast<HWND>(window), id, intervalMs, nullptr) != 0;
}

void KillWindowTimer(WindowHandle window, std::uintptr_t id) {
  KillTimer(static_cast<HWND>(window), id);
}

} // namespace os
