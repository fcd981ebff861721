/*
 * Makes a static text a system control whose ControlState holds the alignment; changing it later
 * goes through ChangeControl, which ignores a window that is unknown or destroyed.
 */
#include "platform/os/static_text.h"

#include "platform/os/headless/system_controls.h"

namespace os {

WindowHandle CreateStaticText(const WindowParams& params, TextAlignment alignment,
                              WindowClient* client) {
  headless::ControlState state;
  state.className = "Static";
  state.alignment = alignment;
  return headless::CreateSystemControl(params, state, client);
}

void SetStaticTextAlignment(WindowHandle window, TextAlignment alignment) {
  headless::ChangeControl(window,
                          [=](headless::ControlState& state) { state.alignment = alignment; });
}

} // namespace os
