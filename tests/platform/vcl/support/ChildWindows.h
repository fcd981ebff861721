#pragma once

// The live windows whose parent is a given window, as the system knows them: what a test
// counts to see that a control tree owns no window it has lost track of.

#include "platform/os/window_messages.h"

#include <vector>

std::vector<os::WindowHandle> ChildWindows(os::WindowHandle parent);
