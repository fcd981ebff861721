#pragma once

// How a window looks besides what it paints itself: its background colour, its icon, and the
// font and text colour that a system control draws its text with.

#include "platform/os/window.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace os {

// A colour as blue-green-red bytes (red lowest); with the top bit set, the low byte names a
// system colour.
using Color = std::int32_t;

struct FontDescription {
  std::string name;
  std::int32_t height = -11; // negative: the characters' pixel height
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::int32_t charset = 1;
  Color color = 0;
  bool operator==(const FontDescription&) const = default;
};

// The window's background; its children keep their own.
void SetWindowColor(WindowHandle window, Color color);
// The icon of the window's caption and task button, from the bytes of an icon file. False when
// the file holds no image the system can show.
bool SetWindowIcon(WindowHandle window, std::span<const std::byte> iconFile);
void SetControlFont(WindowHandle window, const FontDescription& font);
// The width and height of a line of text in the font.
WindowSize TextExtent(const FontDescription& font, std::string_view text);

} // namespace os
