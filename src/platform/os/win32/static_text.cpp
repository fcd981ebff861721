/*
 * Creates the system's static text control and changes its alignment, which is kept in the
 * window's style bits.
 */
#include "platform/os/static_text.h"

#include "platform/os/win32/system_control.h"

namespace os {
namespace {

DWORD AlignmentStyle(TextAlignment alignment) {
  switch (alignment) {
  case TextAlignment::Right:
    return SS_RIGHT;
  case TextAlignment::Center:
    return SS_CENTER;
  case TextAlignment::Left:
    break;
  }
  return SS_LEFT;
}

} // namespace

WindowHandle CreateStaticText(const WindowParams& params, TextAlignment alignment,
                              WindowClient* client) {
  // SS_NOPREFIX shows an ampersand as it is instead of underlining the next letter.
  return win32::CreateSystemControl("STATIC", AlignmentStyle(alignment) | SS_NOPREFIX, params,
                                    client);
}

void SetStaticTextAlignment(WindowHandle window, TextAlignment alignment) {
  const HWND hwnd = static_cast<HWND>(window);
  // The old alignment must go first: SS_CENTER (1) combined with SS_RIGHT (2) gives 3, which is a
  // different kind of control.
  const LONG style = GetWindowLongA(hwnd, GWL_STYLE) & ~(SS_LEFT | SS_RIGHT | SS_CENTER);
  SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(style | AlignmentStyle(alignment)));
  InvalidateRect(hwnd, nullptr, TRUE);
}

} // namespace os
