/*
 * Records each popup menu and lets a chooser supplied by the test pick the entry; without a
 * chooser the answer is -1, nothing picked.
 */
#include "platform/os/headless/popup_menu.h"

#include <mutex>
#include <utility>

namespace os {
namespace {

struct MenuState {
  std::mutex mutex;
  headless::MenuChooser chooser;
  std::vector<headless::ShownMenu> shown;
};

MenuState& Menus() {
  static MenuState state;
  return state;
}

} // namespace

int TrackPopupMenuAt(WindowHandle owner, Point screen, const std::vector<MenuEntry>& entries) {
  const headless::ShownMenu menu{owner, screen, entries};
  headless::MenuChooser chooser;
  {
    std::lock_guard guard(Menus().mutex);
    Menus().shown.push_back(menu);
    // Copied so that it can run without the lock: a chooser may call SetMenuChooser or
    // TakeShownMenus, which take the same mutex. The menu is already recorded by then.
    chooser = Menus().chooser;
  }
  const int chosen = chooser ? chooser(menu) : -1;
  // Callers can index entries with any answer but -1: with 3 entries, 2 passes and 3 becomes -1.
  return chosen >= 0 && static_cast<std::size_t>(chosen) < entries.size() ? chosen : -1;
}

namespace headless {

void SetMenuChooser(MenuChooser chooser) {
  std::lock_guard guard(Menus().mutex);
  Menus().chooser = std::move(chooser);
}

std::vector<ShownMenu> TakeShownMenus() {
  std::lock_guard guard(Menus().mutex);
  return std::exchange(Menus().shown, {});
}

} // namespace headless
} // namespace os
