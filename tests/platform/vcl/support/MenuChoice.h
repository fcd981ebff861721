#pragma once

// Answers popup menus as a user would: picks the entry with the given index in the next menu,
// or dismisses every menu shown while it is in force (-1). Headless, the menu's chooser answers; on
// Windows, keys typed into the real menu while it shows. What was shown is kept for the test to
// read.

#include "platform/os/popup_menu.h"

#include <vector>

struct MenuSeen {
  os::Point screen;
  std::vector<os::MenuEntry> entries; // headless only: Windows shows them to no one
};

class MenuChoice {
public:
  explicit MenuChoice(int index);
  ~MenuChoice();
  MenuChoice(const MenuChoice&) = delete;
  MenuChoice& operator=(const MenuChoice&) = delete;

  // The menus shown while this choice was in force.
  const std::vector<MenuSeen>& Seen();

private:
  std::vector<MenuSeen> seen_;
};
