#include "MenuChoice.h"

#ifdef _WIN32
#include <windows.h>

namespace {

int pendingIndex = -1;
UINT_PTR timer = 0;
std::vector<MenuSeen>* seenMenus = nullptr;

void Press(WORD key) {
  INPUT inputs[2]{};
  inputs[0].type = inputs[1].type = INPUT_KEYBOARD;
  inputs[0].ki.wVk = inputs[1].ki.wVk = key;
  inputs[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, inputs, sizeof(INPUT));
}

// Runs inside the menu's own message loop once the menu shows.
void CALLBACK TypeIntoMenu(HWND, UINT, UINT_PTR, DWORD) {
  const HWND menu = FindWindowA("#32768", nullptr);
  if (!menu || !IsWindowVisible(menu)) return;
  POINT p{};
  GetCursorPos(&p);
  if (seenMenus) seenMenus->push_back({{p.x, p.y}, {}});
  // Every menu shown meanwhile is dismissed; a choice is typed into the first one only, as
  // its keys arrive after this returns.
  if (pendingIndex < 0) {
    EndMenu();
    return;
  }
  KillTimer(nullptr, timer);
  timer = 0;
  for (int i = 0; i <= pendingIndex; ++i) Press(VK_DOWN);
  Press(VK_RETURN);
}

} // namespace

MenuChoice::MenuChoice(int index) {
  pendingIndex = index;
  seenMenus = &seen_;
  timer = SetTimer(nullptr, 0, 50, TypeIntoMenu);
}

MenuChoice::~MenuChoice() {
  if (timer) KillTimer(nullptr, timer);
  timer = 0;
  seenMenus = nullptr;
}

const std::vector<MenuSeen>& MenuChoice::Seen() {
  return seen_;
}

#else
#include "platform/os/headless/popup_menu.h"

MenuChoice::MenuChoice(int index) {
  os::headless::SetMenuChooser([index](const os::headless::ShownMenu&) { return index; });
}

MenuChoice::~MenuChoice() {
  os::headless::SetMenuChooser(nullptr);
  os::headless::TakeShownMenus();
}

const std::vector<MenuSeen>& MenuChoice::Seen() {
  for (const auto& menu : os::headless::TakeShownMenus())
    seen_.push_back({menu.screen, menu.entries});
  return seen_;
}
#endif
