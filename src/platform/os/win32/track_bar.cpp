/*
 * Creates the system's track bar and drives it by messages. Options become style bits at creation,
 * and later changes go through Send; where a change takes two messages, only the second asks for a
 * redraw.
 */
#include "platform/os/track_bar.h"

#include "platform/os/win32/system_control.h"

#include <commctrl.h>

namespace os {
namespace {

DWORD StyleOf(const TrackBarStyle& style) {
  // TBS_HORZ and TBS_BOTTOM are both 0, so a horizontal bar with ticks below is what remains when
  // no other bit is set.
  DWORD bits = style.vertical ? TBS_VERT : TBS_HORZ;
  switch (style.ticks) {
  case TrackBarTicks::BottomRight:
    bits |= TBS_BOTTOM;
    break;
  case TrackBarTicks::TopLeft:
    bits |= TBS_TOP;
    break;
  case TrackBarTicks::Both:
    bits |= TBS_BOTH;
    break;
  }
  if (style.noTicks) bits |= TBS_NOTICKS;
  // SetTrackBarSelection has an effect only on a bar created with this style.
  if (style.selection) bits |= TBS_ENABLESELRANGE;
  // SetTrackBarTickFrequency depends on TBS_AUTOTICKS.
  return bits | TBS_AUTOTICKS | WS_TABSTOP;
}

LRESULT Send(WindowHandle window, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessageA(static_cast<HWND>(window), message, wParam, lParam);
}

} // namespace

WindowHandle CreateTrackBar(const WindowParams& params, const TrackBarStyle& style,
                            WindowClient* client) {
  return win32::CreateSystemControl(TRACKBAR_CLASSA, StyleOf(style), params, client);
}

void SetTrackBarRange(WindowHandle window, std::int32_t min, std::int32_t max) {
  // Two messages carry full 32-bit limits, where TBM_SETRANGE would pack both into 16 bits each.
  Send(window, TBM_SETRANGEMIN, FALSE, min);
  Send(window, TBM_SETRANGEMAX, TRUE, max);
}

void SetTrackBarPosition(WindowHandle window, std::int32_t position) {
  // The control moves a position outside the range to the nearest end.
  Send(window, TBM_SETPOS, TRUE, position);
}

std::int32_t TrackBarPosition(WindowHandle window) {
  return static_cast<std::int32_t>(Send(window, TBM_GETPOS, 0, 0));
}

void SetTrackBarTickFrequency(WindowHandle window, std::int32_t frequency) {
  Send(window, TBM_SETTICFREQ, static_cast<WPARAM>(frequency), 0);
}

void SetTrackBarSelection(WindowHandle window, std::int32_t start, std::int32_t end) {
  Send(window, TBM_SETSELSTART, FALSE, start);
  Send(window, TBM_SETSELEND, TRUE, end);
}

} // namespace os
