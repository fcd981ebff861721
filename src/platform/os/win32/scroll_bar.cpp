/*
 * Creates the system's scroll bar control and sets or reads its position and range.
 */
#include "platform/os/scroll_bar.h"

#include "platform/os/win32/system_control.h"

namespace os {

WindowHandle CreateScrollBar(const WindowParams& params, bool vertical, WindowClient* client) {
  return win32::CreateSystemControl("SCROLLBAR", (vertical ? SBS_VERT : SBS_HORZ) | WS_TABSTOP,
                                    params, client);
}

void SetScrollBarRange(WindowHandle window, std::int32_t min, std::int32_t max) {
  // SB_CTL means the window is itself a scroll bar, not a window with bars at its edges.
  SetScrollRange(static_cast<HWND>(window), SB_CTL, min, max, TRUE);
}

void SetScrollBarPosition(WindowHandle window, std::int32_t position) {
  // The system clamps the position to the range, so set the range first.
  SetScrollPos(static_cast<HWND>(window), SB_CTL, position, TRUE);
}

std::int32_t ScrollBarPosition(WindowHandle window) {
  return GetScrollPos(static_cast<HWND>(window), SB_CTL);
}

} // namespace os
