#pragma once

#include "platform/os/mouse.h"

#include <string>
#include <vector>

namespace os {

struct MenuEntry {
  std::string caption;
  bool checked = false;
  // Checked shows as a dot instead of a tick.
  bool radio = false;
  bool operator==(const MenuEntry&) const = default;
};

// Shows a menu with its top-left corner at the screen point and waits until the user chooses
// an entry or dismisses the menu. Answers the chosen entry's index, or -1.
int TrackPopupMenuAt(WindowHandle owner, Point screen, const std::vector<MenuEntry>& entries);

} // namespace os
