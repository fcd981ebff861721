#pragma once

// A scroll bar of its own. A user's scroll notifies the parent with a scroll notification; the
// thumb moves only when its control sets the new position.

#include "platform/os/window.h"

#include <cstdint>

namespace os {

// Created hidden. Nil when the system refuses it.
WindowHandle CreateScrollBar(const WindowParams& params, bool vertical, WindowClient* client);
// None of these notifies the parent.
void SetScrollBarRange(WindowHandle window, std::int32_t min, std::int32_t max);
void SetScrollBarPosition(WindowHandle window, std::int32_t position);
std::int32_t ScrollBarPosition(WindowHandle window);

} // namespace os
