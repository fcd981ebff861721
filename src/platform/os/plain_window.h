#pragma once

#include "platform/os/window_messages.h"

#include <cstdint>
#include <string>

namespace os {

enum class WindowFrame {
  Standard,           // a sizeable frame with a title bar
  SizeableToolWindow, // a sizeable tool-window frame with a small title bar
  None,               // no frame and no title bar
};

struct PlainWindowOptions {
  std::string caption;
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  WindowFrame frame = WindowFrame::Standard;
  // The window that owns the new one; nil, or a handle that names no window, makes a
  // top-level window of its own.
  WindowHandle owner = nullptr;
};

// An empty top-level window, created hidden. Answers nil when the system refuses it.
WindowHandle CreatePlainWindow(const PlainWindowOptions& options);
void DestroyPlainWindow(WindowHandle window);

} // namespace os
