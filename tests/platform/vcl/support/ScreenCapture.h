#pragma once

// What a real window shows, read back from the screen, and how two pictures differ.

#include "platform/gfx/bitmap32.h"

#include <windows.h>

#include <string>

// The pixels of the window's client area as the display shows them, opaque.
gfx::TBitmap32 CaptureClientArea(HWND window);
// The same, read from the screen's device context: whatever lies above the window shows.
gfx::TBitmap32 CaptureClientAreaFromScreen(HWND window);

// Empty when both pictures have the same size and the same colour in every pixel (alpha is
// not compared: the screen has none); otherwise how many pixels differ and where the first is.
std::string PictureDifference(const gfx::TBitmap32& shown, const gfx::TBitmap32& expected);
