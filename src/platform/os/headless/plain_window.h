#pragma once

#include "platform/os/plain_window.h"

#include <vector>

// The headless OS keeps every plain window it has created, destroyed ones included.
namespace os::headless {

struct PlainWindow {
  WindowHandle handle;
  PlainWindowOptions options;
  bool destroyed;
};

std::vector<PlainWindow> PlainWindows();
// Forgets the windows created so far.
void ClearPlainWindows();

} // namespace os::headless
