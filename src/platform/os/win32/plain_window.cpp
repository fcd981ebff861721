/*
 * Creates and destroys top-level windows without behaviour of their own: their class uses the
 * system's default procedure. Creation registers the class if needed, turns the frame into style
 * bits and returns null when a step fails.
 */
#include "platform/os/plain_window.h"

#include "platform/os/win32/this_module.h"

#include <windows.h>

namespace os {
namespace {

constexpr const char* kClassName = "BrovanePlainWindow";

// Registered once per load of the library; a class left from an earlier load is reused.
bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(instance, kClassName, &windowClass)) return true;
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  // The system wants the colour index plus one here, which keeps index 0 apart from a null brush.
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = kClassName;
  return RegisterClassA(&windowClass) != 0;
}

struct Styles {
  DWORD style;
  DWORD extended;
};

Styles StylesOf(WindowFrame frame) {
  switch (frame) {
  case WindowFrame::SizeableToolWindow:
    return {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW};
  case WindowFrame::None:
    return {WS_POPUP, 0};
  case WindowFrame::Standard:
    break;
  }
  return {WS_OVERLAPPEDWINDOW, 0};
}

} // namespace

WindowHandle CreatePlainWindow(const PlainWindowOptions& options) {
  // The class is registered under this module, so the creation below must pass the same instance
  // to find it.
  const HINSTANCE instance = win32::ThisModule();
  if (!RegisterWindowClass(instance)) return nullptr;
  HWND owner = static_cast<HWND>(options.owner);
  // An owner that has been destroyed would make the creation fail; the window goes without one
  // instead.
  if (owner && !IsWindow(owner)) owner = nullptr;
  const Styles styles = StylesOf(options.frame);
  // The styles lack WS_VISIBLE, so the window starts hidden.
  return CreateWindowExA(styles.extended, kClassName, options.caption.c_str(), styles.style,
                         options.left, options.top, options.width, options.height, owner, nullptr,
                         instance, nullptr);
}

void DestroyPlainWindow(WindowHandle window) {
  if (window) DestroyWindow(static_cast<HWND>(window));
}

} // namespace os
