#pragma once

// A user in front of the real screen: the pointer, the buttons, the wheel and the keys, sent
// with SendInput at screen positions as the input devices send them, and the screen's pixels
// as the user sees them. Every wait is on a state the next step needs, with a deadline.

#include "platform/gfx/bitmap32.h"

#include <windows.h>

#include <string>

// While it lives, no stray pointer move reaches a window. Under Wine the display reports the
// pointer where it last saw it, late and from another process (the desktop's), which would put
// the pointer back between two steps: a move that is not the test's, to a place other than
// where the pointer stands, is dropped and counted; the count is printed when the test fails.
// Every other input goes through, button events and the display's moves where the pointer
// stands (as when a window appears under it) among them. The hook runs while the thread's
// messages run, as they do in every step here.
class TNoStrayPointerMoves {
public:
  TNoStrayPointerMoves();
  ~TNoStrayPointerMoves();
  TNoStrayPointerMoves(const TNoStrayPointerMoves&) = delete;
  TNoStrayPointerMoves& operator=(const TNoStrayPointerMoves&) = delete;

private:
  HHOOK hook_;
};

// The screen position of a client point of the window.
POINT OnScreen(HWND window, POINT client);

bool PointerIsAt(POINT screen);
// Moves the pointer and waits until the system reads it back there.
void MovePointer(POINT screen);

enum class TButton { Left, Right };
void PressButton(TButton button);
void ReleaseButton(TButton button);
// A press and a release, with the pointer where it is. Each of these returns when this
// thread's windows have taken the input.
void Click(TButton button);
void DoubleClick(TButton button);
// Notches away from the user (positive) or towards the user (negative).
void TurnWheel(int notches);
// A key pressed and released.
void TypeKey(WORD virtualKey);

// Waits until the screen shows the window's client area as expected (read from the screen's
// device context, so that any window above it shows); empty then, or else how
// the last capture differed.
std::string ScreenBecomes(HWND window, const gfx::TBitmap32& expected);
// The same for a part of the client area: the columns from left to right (outside).
std::string ScreenColumnsBecome(HWND window, const gfx::TBitmap32& expected, int left, int right);
