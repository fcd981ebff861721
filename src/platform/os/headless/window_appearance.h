#pragma once

// What the headless system was asked to show of a window, for tests to read back.

#include "platform/os/icon_file.h"
#include "platform/os/window_appearance.h"

#include <optional>

namespace os::headless {

struct WindowAppearance {
  std::optional<Color> color;
  std::optional<IconImage> icon; // its bytes are not kept
  std::optional<FontDescription> font;
};

WindowAppearance AppearanceOf(WindowHandle window);

// Every character of the headless fonts is this wide: 6 pixels in a font 11 pixels high.
std::int32_t CharWidth(const FontDescription& font);

} // namespace os::headless
