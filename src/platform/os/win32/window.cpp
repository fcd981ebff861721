/*
 * Creates windows of the library's own class and routes their messages to a WindowClient.
 * CreateControlWindow passes the client as the creation parameter, and WindowProcedure stores it
 * in the window's user data on WM_NCCREATE and reads it back for later messages. Background
 * erasing and static colours are offered to the appearance code before the client, and
 * DefWindowProcA answers what stays unhandled. WM_NCDESTROY cuts the link to the client. The
 * remaining functions read or change windows by handle, or answer sizes, and keep no state.
 */
#include "platform/os/window.h"

#include "platform/os/win32/this_module.h"
#include "platform/os/win32/window_appearance.h"

#include <windows.h>

namespace os {
namespace {

constexpr const char* kClassName = "BrovaneControl";

WindowClient* ClientOf(HWND window) {
  return reinterpret_cast<WindowClient*>(GetWindowLongPtrA(window, GWLP_USERDATA));
}

// Hands the message to the control; nothing it throws may unwind into the system.
bool Dispatch(WindowClient* client, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  try {
    std::intptr_t answer = 0;
    const bool handled = client->HandleWindowMessage(message, wParam, lParam, answer);
    result = answer;
    return handled;
  } catch (...) {
    // A client that throws counts as not having handled the message, so the default procedure
    // follows.
    return false;
  }
}

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  WindowClient* client = ClientOf(window);
  // The link is cut before the client hears of the end, and the local pointer still delivers this
  // last message. The client isn't used after that, so it may delete itself there.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    win32::ReleaseAppearance(window);
  }
  // A top-level window gets WM_GETMINMAXINFO before WM_NCCREATE, when no client is stored yet.
  if (!client) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = 0;
  // The 1 tells the system that the background is done; if the appearance code declines, the
  // client gets its turn below.
  if (message == WM_ERASEBKGND && win32::EraseBackground(window, reinterpret_cast<HDC>(wParam)))
    return 1;
  if (message == WM_CTLCOLORSTATIC &&
      win32::AnswerStaticColors(window, reinterpret_cast<HWND>(lParam),
                                reinterpret_cast<HDC>(wParam), result))
    return result;
  if (message == WM_PAINT) {
    PAINTSTRUCT paint;
    // BeginPaint validates the update region; without it the system would keep sending WM_PAINT.
    // The client receives the DC in wParam, and EndPaint is reached even if it throws, because
    // Dispatch catches.
    const HDC dc = BeginPaint(window, &paint);
    Dispatch(client, message, reinterpret_cast<WPARAM>(dc), 0, result);
    EndPaint(window, &paint);
    return 0;
  }
  if (Dispatch(client, message, wParam, lParam, result)) return result;
  return DefWindowProcA(window, message, wParam, lParam);
}

// Registered once per load of the library; a class left from an earlier load is reused.
bool RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSA windowClass{};
  if (GetClassInfoA(instance, kClassName, &windowClass)) return true;
  // CS_DBLCLKS is what makes the system send double-click messages. No background brush is set, so
  // default erasing paints nothing.
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursor(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  return RegisterClassA(&windowClass) != 0;
}

struct Styles {
  DWORD style;
  DWORD extended;
};

// Gives only the bits that shape the frame, because FrameSize measures with them as well; StylesOf
// adds the rest.
Styles FrameStyles(WindowBorder border) {
  switch (border) {
  case WindowBorder::None:
    return {0, 0};
  case WindowBorder::Single:
    return {WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0};
  case WindowBorder::Sizeable:
    return {WS_OVERLAPPEDWINDOW, 0};
  case WindowBorder::Dialog:
    return {WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME};
  case WindowBorder::ToolWindow:
    return {WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW};
  case WindowBorder::SizeableToolWindow:
    return {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW};
  }
  return {0, 0};
}

Styles StylesOf(const WindowParams& params) {
  Styles styles = FrameStyles(params.border);
  // WS_CLIPCHILDREN keeps the window from painting over its children, and WS_CLIPSIBLINGS keeps a
  // child from painting over its overlapping siblings.
  styles.style |= WS_CLIPCHILDREN | (params.child ? WS_CHILD | WS_CLIPSIBLINGS : 0);
  // Without WS_POPUP or WS_CHILD the window would be an overlapped one, which the system gives a
  // caption even when none is asked for.
  if (!params.child && params.border == WindowBorder::None) styles.style |= WS_POPUP;
  return styles;
}

HWND ParentOf(const WindowParams& params) {
  // Under HWND_MESSAGE a window is never shown and only receives messages; params.parent is
  // ignored then.
  if (params.messageOnly) return HWND_MESSAGE;
  // A parent or owner that is no longer a window makes the creation fail, as it should.
  return static_cast<HWND>(params.parent);
}

HWND Hwnd(WindowHandle window) {
  return static_cast<HWND>(window);
}

} // namespace

WindowHandle CreateControlWindow(const WindowParams& params, WindowClient* client) {
  const HINSTANCE instance = win32::ThisModule();
  if (!RegisterWindowClass(instance)) return nullptr;
  const HWND parent = ParentOf(params);
  if (params.child && !parent) return nullptr;
  const Styles styles = params.messageOnly ? Styles{0, 0} : StylesOf(params);
  // The window procedure already runs during this call, so the client must be ready for messages
  // before it knows the handle.
  return CreateWindowExA(styles.extended, kClassName, params.caption.c_str(), styles.style,
                         params.bounds.left, params.bounds.top, params.bounds.width,
                         params.bounds.height, parent, nullptr, instance, client);
}

void DestroyControlWindow(WindowHandle window) {
  // DestroyWindow works only on the thread that created the window.
  if (window) DestroyWindow(Hwnd(window));
}

void ShowControlWindow(WindowHandle window, bool visible) {
  const bool child = (GetWindowLongA(Hwnd(window), GWL_STYLE) & WS_CHILD) != 0;
  // A child is shown without activation, while a top-level window is activated.
  ShowWindow(Hwnd(window), !visible ? SW_HIDE : child ? SW_SHOWNA : SW_SHOW);
}

void BringWindowToFront(WindowHandle window) {
  BringWindowToTop(Hwnd(window));
}

void SetWindowBounds(WindowHandle window, const WindowRect& bounds) {
  // A child's position is relative to its parent's client area, other windows' to the screen, as
  // in WindowBounds. SWP_NOZORDER makes the null window argument irrelevant.
  SetWindowPos(Hwnd(window), nullptr, bounds.left, bounds.top, bounds.width, bounds.height,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

void SetWindowCaption(WindowHandle window, const std::string& caption) {
  SetWindowTextA(Hwnd(window), caption.c_str());
}

void SetWindowParent(WindowHandle window, WindowHandle parent) {
  // A null parent puts the window under the desktop. The style bits stay as they were.
  SetParent(Hwnd(window), Hwnd(parent));
}

void InvalidateWindow(WindowHandle window) {
  // FALSE leaves the background unerased before the next paint.
  InvalidateRect(Hwnd(window), nullptr, FALSE);
}

void FocusWindow(WindowHandle window) {
  SetFocus(Hwnd(window));
}

std::intptr_t SendWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                                std::intptr_t lParam) {
  return SendMessageA(Hwnd(window), message, wParam, lParam);
}

WindowRect WindowBounds(WindowHandle window) {
  RECT rect{};
  GetWindowRect(Hwnd(window), &rect);
  // GetWindowRect answers in screen coordinates. With the parent's client area at 100, 50, a child
  // from 110, 70 to 210, 100 maps to 10, 20 and 110, 50, so the result is 10, 20 with size 100 by
  // 30.
  if (GetWindowLongA(Hwnd(window), GWL_STYLE) & WS_CHILD)
    MapWindowPoints(HWND_DESKTOP, GetAncestor(Hwnd(window), GA_PARENT),
                    reinterpret_cast<POINT*>(&rect), 2);
  return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

WindowSize ClientSize(WindowHandle window) {
  RECT rect{};
  GetClientRect(Hwnd(window), &rect);
  // A client rectangle starts at 0, 0, so its right and bottom are the size.
  return {rect.right, rect.bottom};
}

bool IsWindowShown(WindowHandle window) {
  // Looks at the window's own bit only: a shown child of a hidden parent still gives true.
  return (GetWindowLongA(Hwnd(window), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string WindowCaption(WindowHandle window) {
  // One more for the terminating zero. The length may be an overestimate, so the count that
  // GetWindowTextA returns sets the final size.
  std::string caption(static_cast<std::size_t>(GetWindowTextLengthA(Hwnd(window))) + 1, '\0');
  caption.resize(static_cast<std::size_t>(
      GetWindowTextA(Hwnd(window), caption.data(), static_cast<int>(caption.size()))));
  return caption;
}

WindowHandle WindowParent(WindowHandle window) {
  // For a top-level window GetAncestor would answer the desktop, so null is returned before that.
  if (!(GetWindowLongA(Hwnd(window), GWL_STYLE) & WS_CHILD)) return nullptr;
  return GetAncestor(Hwnd(window), GA_PARENT);
}

WindowHandle WindowOwner(WindowHandle window) {
  return GetWindow(Hwnd(window), GW_OWNER);
}

WindowSize FrameSize(WindowBorder border) {
  const Styles styles = FrameStyles(border);
  RECT rect{0, 0, 0, 0};
  // Growing an empty client area leaves just the frame: a result of -8, -31, 8, 8 means 16 by 39.
  // The FALSE stands for no menu.
  AdjustWindowRectEx(&rect, styles.style, FALSE, styles.extended);
  return {rect.right - rect.left, rect.bottom - rect.top};
}

WindowSize ScreenSize() {
  // These metrics cover the primary monitor only.
  return {GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
}

} // namespace os
