#pragma once

// A combo box with an edit field and a drop-down list. A user's pick in the list notifies the
// parent with kComboSelectionChanged, typing with kComboEditChanged (in the high word of a
// command notification's wParam); typing leaves no item picked.

#include "platform/os/window.h"

#include <cstdint>
#include <string>
#include <vector>

namespace os {

inline constexpr std::uint32_t kComboSelectionChanged = 1;
inline constexpr std::uint32_t kComboEditChanged = 5;

// Created hidden. Nil when the system refuses it.
WindowHandle CreateComboBox(const WindowParams& params, WindowClient* client);
// None of these notifies the parent. The text is the window's caption.
void SetComboBoxItems(WindowHandle window, const std::vector<std::string>& items);
// -1 when no item is picked.
std::int32_t ComboBoxItemIndex(WindowHandle window);
// Picks the item and shows its text; -1 picks none.
void SetComboBoxItemIndex(WindowHandle window, std::int32_t index);
void SetComboBoxItemHeight(WindowHandle window, std::int32_t height);

} // namespace os
