/*
 * Keeps a scroll bar's range and position in its ControlState, where setters change a live window
 * under the table's mutex and notify nobody.
 */
#include "platform/os/scroll_bar.h"

#include "platform/os/headless/system_controls.h"

#include <algorithm>

namespace os {

using headless::ChangeControl;
using headless::ControlState;

WindowHandle CreateScrollBar(const WindowParams& params, bool vertical, WindowClient* client) {
  ControlState state;
  state.className = "ScrollBar";
  state.vertical = vertical;
  return headless::CreateSystemControl(params, state, client);
}

void SetScrollBarRange(WindowHandle window, std::int32_t min, std::int32_t max) {
  ChangeControl(window, [=](ControlState& state) {
    state.min = min;
    state.max = max;
    // The inner max keeps the upper bound from falling below the lower, which std::clamp forbids:
    // with range 10 to 5 the position becomes 10.
    state.position = std::clamp(state.position, min, std::max(min, max));
  });
}

void SetScrollBarPosition(WindowHandle window, std::int32_t position) {
  ChangeControl(window, [=](ControlState& state) {
    state.position = std::clamp(position, state.min, std::max(state.min, state.max));
  });
}

std::int32_t ScrollBarPosition(WindowHandle window) {
  return headless::ControlOf(window).position;
}

} // namespace os
