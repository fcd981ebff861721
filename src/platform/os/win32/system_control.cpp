/*
 * Creates child controls of the system's window classes and subclasses them so that a WindowClient
 * can take part. CreateSystemControl keeps the client and the class's own procedure as window
 * properties, and ControlProcedure reads both back for every message. Selected messages go to the
 * client first; the others, and those it leaves unhandled, go to the original procedure.
 * WM_NCDESTROY takes the arrangement down.
 */
#include "platform/os/win32/system_control.h"

#include "platform/os/system_control.h"
#include "platform/os/win32/this_module.h"
#include "platform/os/win32/window_appearance.h"

#include <commctrl.h>

namespace os {
namespace win32 {
namespace {

constexpr const char* kClientProperty = "BrovaneClient";
constexpr const char* kProcedureProperty = "BrovaneProcedure";

// The client sees the window's end and the 0x400 messages from kCnBase on, the upper bound
// excluded.
bool GoesToClient(UINT message) {
  return message == WM_NCDESTROY || (message >= kCnBase && message < kCnBase + 0x400);
}

LRESULT CALLBACK ControlProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Both are read before WM_NCDESTROY removes the properties, as they are still needed for that
  // last message.
  const auto original = reinterpret_cast<WNDPROC>(GetPropA(window, kProcedureProperty));
  auto* client = static_cast<WindowClient*>(GetPropA(window, kClientProperty));
  if (message == WM_NCDESTROY) {
    RemovePropA(window, kClientProperty);
    RemovePropA(window, kProcedureProperty);
    SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    win32::ReleaseAppearance(window);
  }
  if (client && GoesToClient(message)) {
    std::intptr_t result = 0;
    bool handled = false;
    // No exception may unwind into the system. When the client throws, handled stays false and the
    // original procedure takes over.
    try {
      handled = client->HandleWindowMessage(message, wParam, lParam, result);
    } catch (...) {
    }
    // The original procedure gets WM_NCDESTROY whatever the client answers, so that it can free
    // its own data.
    if (handled && message != WM_NCDESTROY) return result;
  }
  return original ? CallWindowProcA(original, window, message, wParam, lParam)
                  : DefWindowProcA(window, message, wParam, lParam);
}

void InitCommonControlsOnce() {
  static const bool initialised = [] {
    // The track bar's class is among ICC_BAR_CLASSES.
    INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_BAR_CLASSES};
    return InitCommonControlsEx(&controls) != FALSE;
  }();
  (void)initialised;
}

} // namespace

HWND CreateSystemControl(const char* className, DWORD style, const WindowParams& params,
                         WindowClient* client) {
  InitCommonControlsOnce();
  const HWND parent = static_cast<HWND>(params.parent);
  if (!parent || !IsWindow(parent)) return nullptr;
  const HWND window =
      CreateWindowExA(0, className, params.caption.c_str(), style | WS_CHILD | WS_CLIPSIBLINGS,
                      params.bounds.left, params.bounds.top, params.bounds.width,
                      params.bounds.height, parent, nullptr, ThisModule(), nullptr);
  if (!window) return nullptr;
  SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
  SetPropA(window, kClientProperty, client);
  SetPropA(window, kProcedureProperty,
           reinterpret_cast<HANDLE>(GetWindowLongPtrA(window, GWLP_WNDPROC)));
  // Installed last, since the procedure relies on both properties. Messages sent during creation
  // therefore don't reach the client.
  SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ControlProcedure));
  return window;
}

} // namespace win32

// Longer names are cut to 255 characters, and a failure gives an empty string.
std::string WindowClassName(WindowHandle window) {
  char name[256] = {};
  const int length = GetClassNameA(static_cast<HWND>(window), name, sizeof name);
  return std::string(name, length > 0 ? static_cast<std::size_t>(length) : 0);
}

} // namespace os
