#include "platform/vcl/ComboBox.h"

#include "platform/os/combo_box.h"
#include "platform/os/system_control.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {

const TClass& TComboBox::StaticClass() {
  using T = TComboBox;
  static const TClass info{"TComboBox",
                           &TWinControl::StaticClass(),
                           {
                               Property("Text", &T::SetText),
                               Property("ItemHeight", &T::SetItemHeight),
                               Property("ItemIndex", &T::SetItemIndex),
                               Property("OnChange", &T::OnChange),
                           }};
  return info;
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  items_ = items;
  itemIndex_ = -1;
  if (HandleAllocated()) os::SetComboBoxItems(Handle(), items_);
}

std::int32_t TComboBox::GetItemIndex() const {
  return HandleAllocated() ? os::ComboBoxItemIndex(Handle()) : itemIndex_;
}

void TComboBox::SetItemIndex(std::int32_t index) {
  const bool picks = index >= 0 && index < static_cast<std::int32_t>(items_.size());
  itemIndex_ = picks ? index : -1;
  if (picks) text_ = items_[index];
  if (HandleAllocated()) os::SetComboBoxItemIndex(Handle(), itemIndex_);
}

std::string TComboBox::GetText() const {
  return HandleAllocated() ? os::WindowCaption(Handle()) : text_;
}

void TComboBox::SetText(const std::string& text) {
  text_ = text;
  itemIndex_ = -1;
  if (!HandleAllocated()) return;
  os::SetComboBoxItemIndex(Handle(), -1);
  os::SetWindowCaption(Handle(), text_);
}

void TComboBox::SetItemHeight(std::int32_t height) {
  itemHeight_ = height;
  if (HandleAllocated()) os::SetComboBoxItemHeight(Handle(), itemHeight_);
}

os::WindowHandle TComboBox::CreateWindowHandle(const os::WindowParams& params,
                                               os::WindowClient* client) {
  const os::WindowHandle window = os::CreateComboBox(params, client);
  if (!window) return window;
  ShowControlFont(*this, window);
  os::SetComboBoxItems(window, items_);
  os::SetComboBoxItemHeight(window, itemHeight_);
  os::SetComboBoxItemIndex(window, itemIndex_);
  if (itemIndex_ < 0) os::SetWindowCaption(window, text_);
  return window;
}

bool TComboBox::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                        std::intptr_t& result) {
  if (message != os::kCnBase + os::kWmCommand)
    return TWinControl::WndProc(message, wParam, lParam, result);
  const auto code = static_cast<std::uint32_t>(wParam >> 16);
  result = 0;
  if (code == os::kComboSelectionChanged) {
    // The system shows the picked item's text only after telling of the pick.
    itemIndex_ = os::ComboBoxItemIndex(Handle());
    if (itemIndex_ >= 0 && itemIndex_ < static_cast<std::int32_t>(items_.size()))
      os::SetWindowCaption(Handle(), items_[itemIndex_]);
  } else if (code != os::kComboEditChanged) {
    return true;
  }
  text_ = os::WindowCaption(Handle());
  if (OnChange) OnChange(this);
  return true;
}

} // namespace vcl
