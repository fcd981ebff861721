/*
 * Keeps a combo box as items, a picked index and an item height in the state of a headless system
 * control. Picking an item also makes its text the window's caption.
 */
#include "platform/os/combo_box.h"

#include "platform/os/headless/system_controls.h"

namespace os {

using headless::ChangeControl;
using headless::ControlState;

WindowHandle CreateComboBox(const WindowParams& params, WindowClient* client) {
  ControlState state;
  state.className = "ComboBox";
  return headless::CreateSystemControl(params, state, client);
}

void SetComboBoxItems(WindowHandle window, const std::vector<std::string>& items) {
  ChangeControl(window, [&](ControlState& state) {
    state.items = items;
    // A new list drops the selection, since the old index could name another item or none.
    state.itemIndex = -1;
  });
}

std::int32_t ComboBoxItemIndex(WindowHandle window) {
  return headless::ControlOf(window).itemIndex;
}

void SetComboBoxItemIndex(WindowHandle window, std::int32_t index) {
  std::string text;
  bool picked = false;
  ChangeControl(window, [&](ControlState& state) {
    picked = index >= 0 && index < static_cast<std::int32_t>(state.items.size());
    state.itemIndex = picked ? index : -1;
    if (picked) text = state.items[index];
  });
  // Set once ChangeControl has returned, from the text copied out above. Picking -1 empties the
  // caption; with 3 items, an index of 5 also leaves itemIndex at -1 but doesn't touch the
  // caption.
  if (picked || index == -1) SetWindowCaption(window, text);
}

void SetComboBoxItemHeight(WindowHandle window, std::int32_t height) {
  ChangeControl(window, [=](ControlState& state) { state.itemHeight = height; });
}

} // namespace os
