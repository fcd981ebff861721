#pragma once

#include "platform/os/mouse.h"

#include <optional>
#include <vector>

// The headless pointer: tests read back where it was moved and what shape overrides it.
namespace os::headless {

std::optional<PointerShape> PointerOverride();
// Every SetCursorPosition since the last call, in order; forgets them.
std::vector<Point> TakeCursorMoves();
// A window that is destroyed loses the capture, as on Windows; the window service calls this.
void ReleaseCaptureOf(WindowHandle window);
// Forgets the capture, the override and the moves; the pointer goes to the screen's origin.
void ResetMouse();

} // namespace os::headless
