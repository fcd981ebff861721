#include "platform/os/scroll_bar.h"

#include "platform/os/headless/system_controls.h"

namespace os {

using headless::ControlState;

WindowHandle CreateScrollBar(const WindowParams& params, bool vertical, WindowClient* client) {
  ControlState state;
  state.className = "ScrollBar";
  state.vertical = vertical;
  return headless::CreateSystemControl(params, state, client);
}

void SetScrollBarRange(WindowHandle window, std::int32_t min, std::int32_t max) {
  headless::SetControlRange(window, min, max);
}

void SetScrollBarPosition(WindowHandle window, std::int32_t position) {
  headless::SetControlPosition(window, position);
}

std::int32_t ScrollBarPosition(WindowHandle window) {
  return headless::ControlOf(window).position;
}

} // namespace os
