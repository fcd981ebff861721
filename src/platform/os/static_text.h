#pragma once

// A line of text that the system draws.

#include "platform/os/window.h"

namespace os {

enum class TextAlignment { Left, Right, Center };

// The caption is the text; created hidden. Nil when the system refuses it.
WindowHandle CreateStaticText(const WindowParams& params, TextAlignment alignment,
                              WindowClient* client);
void SetStaticTextAlignment(WindowHandle window, TextAlignment alignment);

} // namespace os
