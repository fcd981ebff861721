/*
 * Shows a message box with an OK button and returns once it is closed.
 */
#include "platform/os/message_box.h"

#include <windows.h>

#include <string>

namespace os {

void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
  const UINT style = icon == MessageBoxIcon::Error     ? MB_ICONERROR
                     : icon == MessageBoxIcon::Warning ? MB_ICONWARNING
                                                       : MB_ICONINFORMATION;
  // There is no owner to disable, so MB_TASKMODAL disables the thread's top-level windows instead.
  MessageBoxA(nullptr, std::string(text).c_str(), std::string(caption).c_str(),
              MB_OK | MB_TASKMODAL | style);
}

} // namespace os
