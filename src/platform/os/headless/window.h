#pragma once

#include "platform/os/window.h"

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

// The headless OS keeps every window it has created, destroyed ones included, for tests to
// read back. Nothing happens by itself: paints and timer ticks wait for the pump, and timers
// only fall due when a test lets time pass.
namespace os::headless {

struct WindowState {
  WindowHandle handle = nullptr;
  WindowParams created;
  std::string caption;
  WindowRect bounds;
  WindowBorder border = WindowBorder::None;
  bool child = false;
  WindowHandle parent = nullptr; // parent or owner, as in WindowParams
  bool visible = false;
  bool destroyed = false;
  int invalidations = 0;                          // calls of InvalidateWindow
  int paints = 0;                                 // paint messages delivered
  std::map<std::uintptr_t, std::uint32_t> timers; // id -> interval in milliseconds
};

std::optional<WindowState> FindWindowState(WindowHandle window);
std::vector<WindowState> WindowStates();
WindowHandle FocusedWindow();
WindowHandle ActiveWindow();
// The user activates the top-level window that the window lies in (a click on it, the task
// switcher), as Windows does it: the active window hears that it is active no longer, the new
// one that it is, and unless it has put the focus into itself, the focus goes to it.
void ActivateWindow(WindowHandle window);

// Lets time pass for every running timer; a timer that falls due ticks once at the next pump
// step, however often it fell due (the system merges timer messages).
void AdvanceTimers(std::uint32_t milliseconds);
void SetScreenSize(WindowSize size);
// Forgets every window; their clients are not told.
void ClearWindows();

} // namespace os::headless
