#pragma once

// The font and colour that a control shows: its own, or those of the nearest parent that has
// them.

#include "platform/os/window_appearance.h"
#include "platform/vcl/Control.h"
#include "platform/vcl/Graphics.h"

namespace vcl {

const TFont& ControlFont(const TControl& control);
TColor ControlColor(const TControl& control);
os::FontDescription SystemFont(const TFont& font);
// Lets a system control draw its text in the control's font.
void ShowControlFont(const TControl& control, os::WindowHandle window);

} // namespace vcl
