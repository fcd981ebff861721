#include "platform/os/edit_control.h"

#include "platform/os/win32/this_module.h"

#include <windows.h>

#include <algorithm>

// The system's EDIT control, subclassed: its client sees each message before the control.
namespace os {
namespace {

constexpr const char* kState = "BrovaneEditState";

struct EditState {
  WindowClient* client = nullptr;
  WNDPROC original = nullptr;
  HFONT font = nullptr;
  bool transparent = false;
};

EditState* StateOf(HWND edit) {
  return static_cast<EditState*>(GetPropA(edit, kState));
}

HWND Hwnd(WindowHandle window) {
  return static_cast<HWND>(window);
}

// Nothing the client throws may unwind into the system.
bool Dispatch(EditState& state, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  try {
    std::intptr_t answer = 0;
    const bool handled = state.client->HandleWindowMessage(message, wParam, lParam, answer);
    result = answer;
    return handled;
  } catch (...) {
    return false;
  }
}

std::string TextOf(HWND edit) {
  std::string text(static_cast<std::size_t>(GetWindowTextLengthA(edit)) + 1, '\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextA(edit, text.data(), static_cast<int>(text.size()))));
  return text;
}

// The messages after which the text may have changed.
bool MayEdit(UINT message) {
  switch (message) {
  case WM_CHAR:
  case WM_KEYDOWN:
  case WM_SETTEXT:
  case WM_PASTE:
  case WM_CUT:
  case WM_CLEAR:
  case WM_UNDO:
  case EM_REPLACESEL:
  case EM_UNDO:
    return true;
  default:
    return false;
  }
}

LRESULT PaintTransparent(HWND edit, EditState& state) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(edit, &paint);
  LRESULT ignored = 0;
  Dispatch(state, WM_PAINT, reinterpret_cast<WPARAM>(dc), 0, ignored);
  EndPaint(edit, &paint);
  return 0;
}

LRESULT CALLBACK EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  EditState* state = StateOf(edit);
  if (!state) return DefWindowProcA(edit, message, wParam, lParam);
  const WNDPROC original = state->original;
  if (message == WM_NCDESTROY) {
    LRESULT ignored = 0;
    Dispatch(*state, message, wParam, lParam, ignored);
    SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
    RemovePropA(edit, kState);
    if (state->font) DeleteObject(state->font);
    delete state;
    return CallWindowProcA(original, edit, message, wParam, lParam);
  }
  if (state->transparent && message == WM_PAINT) return PaintTransparent(edit, *state);
  if (state->transparent && message == WM_ERASEBKGND) return 1;
  LRESULT result = 0;
  if (Dispatch(*state, message, wParam, lParam, result)) return result;
  if (!MayEdit(message)) {
    result = CallWindowProcA(original, edit, message, wParam, lParam);
  } else {
    const std::string before = TextOf(edit);
    result = CallWindowProcA(original, edit, message, wParam, lParam);
    if (TextOf(edit) != before) {
      LRESULT ignored = 0;
      Dispatch(*state, kWmEditChanged, 0, 0, ignored);
    }
  }
  // The field's own caret would blink beside the one its client draws.
  if (message == WM_SETFOCUS && state->transparent) HideCaret(edit);
  return result;
}

} // namespace

WindowHandle CreateEditControl(const WindowParams& params, WindowClient* client) {
  const HWND parent = Hwnd(params.parent);
  if (!parent || !IsWindow(parent)) return nullptr;
  const HWND edit = CreateWindowExA(0, "EDIT", params.caption.c_str(),
                                    WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL, params.bounds.left,
                                    params.bounds.top, params.bounds.width, params.bounds.height,
                                    parent, nullptr, win32::ThisModule(), nullptr);
  if (!edit) return nullptr;
  auto* state = new EditState{client, nullptr, nullptr, false};
  SetPropA(edit, kState, state);
  state->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EditProcedure)));
  return edit;
}

std::string EditText(WindowHandle edit) {
  return TextOf(Hwnd(edit));
}

void SetEditText(WindowHandle edit, const std::string& text) {
  SetWindowTextA(Hwnd(edit), text.c_str());
}

int EditSelStart(WindowHandle edit) {
  DWORD start = 0;
  SendMessageA(Hwnd(edit), EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
  return static_cast<int>(start);
}

void SetEditSelStart(WindowHandle edit, int position) {
  const int length = GetWindowTextLengthA(Hwnd(edit));
  const int at = std::clamp(position, 0, length);
  SendMessageA(Hwnd(edit), EM_SETSEL, static_cast<WPARAM>(at), at);
}

void SetEditFont(WindowHandle edit, const std::string& face, int points) {
  EditState* state = StateOf(Hwnd(edit));
  if (!state) return;
  const HFONT font = CreateFontA(-MulDiv(points, 96, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE,
                                 DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                                 DEFAULT_QUALITY, DEFAULT_PITCH, face.c_str());
  if (!font) return;
  SendMessageA(Hwnd(edit), WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (state->font) DeleteObject(state->font);
  state->font = font;
}

void SetEditTransparent(WindowHandle edit, bool transparent) {
  if (EditState* state = StateOf(Hwnd(edit))) state->transparent = transparent;
  InvalidateRect(Hwnd(edit), nullptr, TRUE);
}

} // namespace os
