#pragma once

// Timers that tick as kWmTimer messages to a window, on the window's thread.

#include "platform/os/window_messages.h"

#include <cstdint>

namespace os {

// Starts or restarts the window's timer of that id; false when the system has no timer left.
bool SetWindowTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs);
void KillWindowTimer(WindowHandle window, std::uintptr_t id);

} // namespace os
