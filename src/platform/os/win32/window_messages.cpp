#include "platform/os/window_messages.h"

#include <windows.h>

namespace os {

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  return PostMessageA(static_cast<HWND>(window), message, wParam, lParam) != 0;
}

} // namespace os
