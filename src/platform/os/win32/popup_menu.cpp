#include "platform/os/popup_menu.h"

#include <windows.h>

namespace os {
namespace {

// Command ids start at 1: TrackPopupMenu answers 0 when nothing was chosen.
HMENU BuildMenu(const std::vector<MenuEntry>& entries) {
  HMENU menu = CreatePopupMenu();
  if (!menu) return nullptr;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    MENUITEMINFOA item{};
    item.cbSize = sizeof(item);
    item.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_STRING;
    item.fType = MFT_STRING | (entries[i].radio ? MFT_RADIOCHECK : 0);
    item.fState = entries[i].checked ? MFS_CHECKED : MFS_UNCHECKED;
    item.wID = static_cast<UINT>(i + 1);
    item.dwTypeData = const_cast<char*>(entries[i].caption.c_str());
    InsertMenuItemA(menu, static_cast<UINT>(i), TRUE, &item);
  }
  return menu;
}

} // namespace

int TrackPopupMenuAt(WindowHandle owner, Point screen, const std::vector<MenuEntry>& entries) {
  HMENU menu = BuildMenu(entries);
  if (!menu) return -1;
  HWND window = static_cast<HWND>(owner);
  // A menu needs a window of this thread to belong to.
  HWND standIn = window ? nullptr
                        : CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                          nullptr, nullptr);
  if (!window) window = standIn;
  // The menu closes when its owner loses the foreground, as a popup menu should.
  if (window) SetForegroundWindow(GetAncestor(window, GA_ROOT));
  const int chosen = TrackPopupMenu(
      menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, screen.x,
      screen.y, 0, window, nullptr);
  DestroyMenu(menu);
  if (standIn) DestroyWindow(standIn);
  return chosen > 0 ? chosen - 1 : -1;
}

} // namespace os
