#pragma once

// The parts of a window's appearance that its window procedure answers for.

#include <windows.h>

namespace os::win32 {

// Fills the window's background with its colour; false when it has none.
bool EraseBackground(HWND window, HDC dc);
// Colours a static child's text and background; false when the child has no colours of its own.
bool AnswerStaticColors(HWND parent, HWND child, HDC dc, LRESULT& result);
// Frees what the window's appearance holds.
void ReleaseAppearance(HWND window);

} // namespace os::win32
