#pragma once

// The common part of the system's controls on Windows.

#include "platform/os/window.h"

#include <windows.h>

namespace os::win32 {

// A child control of the system's class with the given styles (besides WS_CHILD and
// WS_CLIPSIBLINGS). The client receives kWmNcDestroy and the notifications handed back to the
// control; everything else goes to the system's own procedure.
HWND CreateSystemControl(const char* className, DWORD style, const WindowParams& params,
                         WindowClient* client);

} // namespace os::win32
