#pragma once

#include "platform/os/popup_menu.h"

#include <functional>

// The headless menu shows nothing: it asks the chooser that a test installs, which sees the
// menu as it would be shown and answers an entry's index or -1.
namespace os::headless {

struct ShownMenu {
  WindowHandle owner = nullptr;
  Point screen;
  std::vector<MenuEntry> entries;
};

using MenuChooser = std::function<int(const ShownMenu& menu)>;
// Without a chooser every menu is dismissed.
void SetMenuChooser(MenuChooser chooser);
// Every menu shown since the last call; forgets them.
std::vector<ShownMenu> TakeShownMenus();

} // namespace os::headless
