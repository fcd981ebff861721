#include "platform/os/combo_box.h"

#include "platform/os/win32/system_control.h"

namespace os {
namespace {

LRESULT Send(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(static_cast<HWND>(window), message, wParam, lParam);
}

} // namespace

WindowHandle CreateComboBox(const WindowParams& params, WindowClient* client) {
  // The height of a combo box's window includes its dropped-down list.
  WindowParams withList = params;
  withList.bounds.height += 200;
  return win32::CreateSystemControl(
      "COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, withList, client);
}

void SetComboBoxItems(WindowHandle window, const std::vector<std::string>& items) {
  Send(window, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items)
    Send(window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

std::int32_t ComboBoxItemIndex(WindowHandle window) {
  return static_cast<std::int32_t>(Send(window, CB_GETCURSEL, 0, 0));
}

void SetComboBoxItemIndex(WindowHandle window, std::int32_t index) {
  Send(window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void SetComboBoxItemHeight(WindowHandle window, std::int32_t height) {
  Send(window, CB_SETITEMHEIGHT, 0, height);
}

} // namespace os
