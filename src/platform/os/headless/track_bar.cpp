/*
 * Maps track bar calls onto the ControlState kept for the window. Setters act on live windows only
 * and notify nobody; the parent hears of a move when MoveTrackBar plays the user's drag.
 */
#include "platform/os/track_bar.h"

#include "platform/os/headless/system_controls.h"

#include <algorithm>

namespace os {

using headless::ChangeControl;
using headless::ControlState;

WindowHandle CreateTrackBar(const WindowParams& params, const TrackBarStyle& style,
                            WindowClient* client) {
  ControlState state;
  state.className = "msctls_trackbar32";
  state.trackBar = style;
  // Stored twice: MoveTrackBar picks its message by the style's flag, not by this one.
  state.vertical = style.vertical;
  return headless::CreateSystemControl(params, state, client);
}

// As the system's slider, the position stays within the new range.
void SetTrackBarRange(WindowHandle window, std::int32_t min, std::int32_t max) {
  ChangeControl(window, [=](ControlState& state) {
    state.min = min;
    state.max = max;
    state.position = std::clamp(state.position, min, std::max(min, max));
  });
}

void SetTrackBarPosition(WindowHandle window, std::int32_t position) {
  ChangeControl(window, [=](ControlState& state) {
    // The inner max keeps the bounds in order for std::clamp; with range 0 to 100, a request for
    // 130 is stored as 100.
    state.position = std::clamp(position, state.min, std::max(state.min, state.max));
  });
}

std::int32_t TrackBarPosition(WindowHandle window) {
  return headless::ControlOf(window).position;
}

void SetTrackBarTickFrequency(WindowHandle window, std::int32_t frequency) {
  ChangeControl(window, [=](ControlState& state) { state.tickFrequency = frequency; });
}

void SetTrackBarSelection(WindowHandle window, std::int32_t start, std::int32_t end) {
  ChangeControl(window, [=](ControlState& state) {
    state.selectionStart = start;
    state.selectionEnd = end;
  });
}

} // namespace os
