/*
 * Plays a user's input into the system controls, with one set of functions per target, chosen by
 * _WIN32. On Windows the control functions use SendMessageA, which returns after the window
 * procedure has handled the message, so the parent has been told by the time they return.
 * Headless, each call is handed on to its os::headless counterpart.
 */
#include "UserGestures.h"

#if defined(_WIN32)
#include <windows.h>

#include <commctrl.h>
#else
#include "platform/os/headless/system_controls.h"
#include "platform/os/headless/window.h"
#endif

#if defined(_WIN32)

namespace {

HWND Hwnd(os::WindowHandle window) {
  return static_cast<HWND>(window);
}

void PressKey(HWND window, WPARAM key) {
  SendMessageA(window, WM_KEYDOWN, key, 1);
  SendMessageA(window, WM_KEYUP, key, 1 | 0xC0000000);
}

} // namespace

void UserMovesTrackBar(os::WindowHandle trackBar, std::int32_t position) {
  const HWND bar = Hwnd(trackBar);
  // The minimum cannot be reached from below, so it is approached from above. With a range
  // starting at 0, position 5 is set to 4 and stepped right, while position 0 is set to 1 and
  // stepped left.
  const auto min = static_cast<std::int32_t>(SendMessageA(bar, TBM_GETRANGEMIN, 0, 0));
  // One step short, then the last step by key: the track bar tells its parent itself.
  const bool fromBelow = position > min;
  SendMessageA(bar, TBM_SETPOS, TRUE, fromBelow ? position - 1 : position + 1);
  PressKey(bar, fromBelow ? VK_RIGHT : VK_LEFT);
}

void UserPicksComboBoxItem(os::WindowHandle comboBox, std::int32_t index) {
  const HWND box = Hwnd(comboBox);
  SendMessageA(box, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  // CB_SETCURSEL does not notify the parent, so the selection change is sent by hand, with the
  // control's id in the low word and the code in the high word.
  SendMessageA(GetParent(box), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box));
}

void UserTypesIntoComboBox(os::WindowHandle comboBox, const std::string& text) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(Hwnd(comboBox), &info);
  SendMessageA(info.hwndItem, EM_SETSEL, 0, -1);
  // The cast keeps bytes above 127 from being sign-extended into the message parameter.
  for (const char c : text) SendMessageA(info.hwndItem, WM_CHAR, static_cast<unsigned char>(c), 1);
}

void UserScrolls(os::WindowHandle scrollBar, os::ScrollCode code, std::int32_t thumb) {
  const HWND bar = Hwnd(scrollBar);
  const bool vertical = (GetWindowLongA(bar, GWL_STYLE) & SBS_VERT) != 0;
  SendMessageA(GetParent(bar), vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(code, thumb),
               reinterpret_cast<LPARAM>(bar));
}

void UserActivates(os::WindowHandle topLevel) {
  SetForegroundWindow(Hwnd(topLevel));
}

#else

void UserMovesTrackBar(os::WindowHandle trackBar, std::int32_t position) {
  os::headless::MoveTrackBar(trackBar, position);
}

void UserPicksComboBoxItem(os::WindowHandle comboBox, std::int32_t index) {
  os::headless::PickComboBoxItem(comboBox, index);
}

void UserTypesIntoComboBox(os::WindowHandle comboBox, const std::string& text) {
  os::headless::TypeIntoComboBox(comboBox, text);
}

void UserScrolls(os::WindowHandle scrollBar, os::ScrollCode code, std::int32_t thumb) {
  os::headless::ScrollScrollBar(scrollBar, code, thumb);
}

void UserActivates(os::WindowHandle topLevel) {
  os::headless::ActivateWindow(topLevel);
}

#endif
