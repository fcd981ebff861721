#pragma once

// The headless windows, shared by the window, timer and pump services.

#include "platform/os/headless/window.h"

#include <map>
#include <mutex>

namespace os::headless {

struct TimerState {
  std::uint32_t interval = 0;
  std::uint32_t elapsed = 0;
  bool due = false;
};

struct WindowEntry {
  WindowState state;
  WindowClient* client = nullptr;
  bool needsPaint = false;
  std::map<std::uintptr_t, TimerState> timers;
};

struct WindowTable {
  std::recursive_mutex mutex;
  std::map<WindowHandle, WindowEntry> windows;
  std::uintptr_t nextHandle = 0x10000;
  WindowHandle focused = nullptr;
  WindowHandle active = nullptr; // a top-level window
  WindowSize screen{1024, 768};
};

WindowTable& Windows();
// The live window's entry, or nil; call with the table's mutex held.
WindowEntry* LiveEntry(WindowHandle window);
// Calls the window's client outside the table's lock; an exception stops there.
std::intptr_t Deliver(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                      std::intptr_t lParam);
// Activates a live top-level window, or none (window_focus.cpp).
void Activate(WindowHandle top);
// Hidden, a window is active no longer, and its owner takes over when it is shown; a hidden
// window that has the focus hands it to its parent.
void HandOverFrom(WindowHandle window);

} // namespace os::headless
