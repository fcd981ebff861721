#include "UserAtTheScreen.h"

#include "ScreenCapture.h"
#include "WaitFor.h"

#include "platform/gfx/png.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

bool InputPending() {
  return HIWORD(GetQueueStatus(QS_INPUT)) != 0;
}

// The input reaches this thread's queue at once; it is handled when the windows that it goes
// to have taken it, which they do while the messages run. Where a message goes is decided as
// it is taken: an input left in the queue could reach a window made later.
void Send(std::vector<INPUT> inputs) {
  const auto count = static_cast<UINT>(inputs.size());
  if (SendInput(count, inputs.data(), sizeof(INPUT)) != count)
    ADD_FAILURE() << "SendInput refused the input";
  EXPECT_TRUE(PumpUntil([] { return !InputPending(); }, "the input to be taken"));
}

INPUT MouseInput(DWORD flags) {
  INPUT input{};
  input.type = INPUT_MOUSE;
  input.mi.dwFlags = flags;
  return input;
}

// Absolute pointer coordinates run from 0 to 65535 over the primary screen: the middle of
// the pixel's interval, so that either rounding lands on it.
LONG Normalised(LONG pixel, int screenSize) {
  return static_cast<LONG>(((2 * pixel + 1) * 65536LL + screenSize) / (2 * screenSize));
}

INPUT ButtonInput(TButton button, bool down) {
  if (button == TButton::Left) return MouseInput(down ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_LEFTUP);
  return MouseInput(down ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_RIGHTUP);
}

gfx::TBitmap32 Columns(const gfx::TBitmap32& picture, int left, int right) {
  gfx::TBitmap32 part(right - left, picture.Height());
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = left; x < right; ++x) part.SetPixel(x - left, y, picture.Pixel(x, y));
  return part;
}

// Written into the working folder, named after the running test.
std::string KeepForInspection(const gfx::TBitmap32& picture) {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::string file =
      std::string(test ? test->name() : "screen") + "-" + std::to_string(GetTickCount()) + ".png";
  const std::vector<std::byte> png = gfx::WritePng(picture, gfx::TPngChannels::pcRgb);
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return file;
}

// The stray moves dropped while a TNoStrayPointerMoves lives.
int strayMovesDropped = 0;

// A move the display reports by itself, to a place other than where the pointer stands: the
// test's moves are injected, and the product's own (SetCursorPos) have put the pointer where
// they go before the display reports them.
bool IsStrayMove(WPARAM message, const MSLLHOOKSTRUCT& input) {
  if (message != WM_MOUSEMOVE || (input.flags & LLMHF_INJECTED)) return false;
  POINT at{};
  return GetCursorPos(&at) && (at.x != input.pt.x || at.y != input.pt.y);
}

LRESULT CALLBACK DropStrayPointerMoves(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION && IsStrayMove(message, *reinterpret_cast<const MSLLHOOKSTRUCT*>(data))) {
    ++strayMovesDropped;
    return 1;
  }
  return CallNextHookEx(nullptr, code, message, data);
}

} // namespace

TNoStrayPointerMoves::TNoStrayPointerMoves()
    : hook_(SetWindowsHookExA(WH_MOUSE_LL, &DropStrayPointerMoves, GetModuleHandleA(nullptr), 0)) {
  strayMovesDropped = 0;
  if (!hook_) ADD_FAILURE() << "cannot hook the mouse input";
}

TNoStrayPointerMoves::~TNoStrayPointerMoves() {
  if (hook_) UnhookWindowsHookEx(hook_);
  if (::testing::Test::HasFailure())
    std::printf("%d stray pointer moves of the display were dropped\n", strayMovesDropped);
}

bool PointerIsAt(POINT screen) {
  POINT at{};
  return GetCursorPos(&at) && at.x == screen.x && at.y == screen.y;
}

POINT OnScreen(HWND window, POINT client) {
  ClientToScreen(window, &client);
  return client;
}

void MovePointer(POINT screen) {
  INPUT input = MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
  input.mi.dx = Normalised(screen.x, GetSystemMetrics(SM_CXSCREEN));
  input.mi.dy = Normalised(screen.y, GetSystemMetrics(SM_CYSCREEN));
  Send({input});
  if (!PumpUntil([&] { return PointerIsAt(screen); }, "the pointer to read back")) {
    POINT at{};
    GetCursorPos(&at);
    ADD_FAILURE() << "the pointer went to (" << at.x << ", " << at.y << "), not to (" << screen.x
                  << ", " << screen.y << ")";
  }
}

void PressButton(TButton button) {
  Send({ButtonInput(button, true)});
}

void ReleaseButton(TButton button) {
  Send({ButtonInput(button, false)});
}

// Both at once: a press may start a loop of its own that waits for the release.
void Click(TButton button) {
  Send({ButtonInput(button, true), ButtonInput(button, false)});
}

// In one go, as the system counts a second press within its double-click time as one: the
// first click's handling may take longer than that.
void DoubleClick(TButton button) {
  Send({ButtonInput(button, true), ButtonInput(button, false), ButtonInput(button, true),
        ButtonInput(button, false)});
}

void TurnWheel(int notches) {
  INPUT input = MouseInput(MOUSEEVENTF_WHEEL);
  input.mi.mouseData = static_cast<DWORD>(notches * WHEEL_DELTA);
  Send({input});
}

void TypeKey(WORD virtualKey) {
  INPUT key{};
  key.type = INPUT_KEYBOARD;
  key.ki.wVk = virtualKey;
  INPUT release = key;
  release.ki.dwFlags = KEYEVENTF_KEYUP;
  Send({key, release});
}

std::string ScreenBecomes(HWND window, const gfx::TBitmap32& expected) {
  return ScreenColumnsBecome(window, expected, 0, expected.Width());
}

std::string ScreenColumnsBecome(HWND window, const gfx::TBitmap32& expected, int left, int right) {
  const gfx::TBitmap32 wanted = Columns(expected, left, right);
  std::string difference;
  gfx::TBitmap32 shown;
  // Its failure is the difference, told below.
  static_cast<void>(PumpUntil(
      [&] {
        shown = CaptureClientAreaFromScreen(window);
        difference = shown.Width() == expected.Width()
                         ? PictureDifference(Columns(shown, left, right), wanted)
                         : PictureDifference(shown, expected);
        return difference.empty();
      },
      "the screen"));
  if (!difference.empty()) difference += "; the screen is in " + KeepForInspection(shown);
  return difference;
}
