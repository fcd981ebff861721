#pragma once

#include "platform/vcl/Events.h"
#include "platform/vcl/WinControl.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

// An editable combo box: an edit field with a drop-down list of items. OnChange fires when the
// user picks an item or types; the program's changes fire nothing.
class TComboBox : public TWinControl {
public:
  explicit TComboBox(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  const std::vector<std::string>& GetItems() const { return items_; }
  // No item is picked afterwards.
  void SetItems(const std::vector<std::string>& items);
  // -1 when the text is not a picked item.
  std::int32_t GetItemIndex() const;
  // Picks the item and shows its text; an index outside the items picks none.
  void SetItemIndex(std::int32_t index);
  std::string GetText() const;
  // Picks no item.
  void SetText(const std::string& text);
  std::int32_t GetItemHeight() const { return itemHeight_; }
  void SetItemHeight(std::int32_t height);

  TProperty<TComboBox, std::int32_t, &TComboBox::GetItemIndex, &TComboBox::SetItemIndex> ItemIndex{
      *this};
  TProperty<TComboBox, std::string, &TComboBox::GetText, &TComboBox::SetText> Text{*this};
  TProperty<TComboBox, std::int32_t, &TComboBox::GetItemHeight, &TComboBox::SetItemHeight>
      ItemHeight{*this};

  TNotifyEvent OnChange;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

private:
  std::vector<std::string> items_;
  std::int32_t itemIndex_ = -1;
  std::string text_;
  std::int32_t itemHeight_ = 16;
};

} // namespace vcl
