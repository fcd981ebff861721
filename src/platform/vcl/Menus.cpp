#include "platform/vcl/Menus.h"

#include "platform/os/popup_menu.h"
#include "platform/vcl/ListError.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/WinControl.h"

#include <algorithm>

namespace vcl {
namespace {

// Hears whether a component is freed while the program has handed control to others.
class TFreeWatch : public TComponent {
public:
  explicit TFreeWatch(TComponent& watched) : TComponent(nullptr) { watched.FreeNotification(this); }
  bool Freed() const { return freed_; }

protected:
  void Notification(TComponent*, TOperation) override { freed_ = true; }

private:
  bool freed_ = false;
};

} // namespace

TMenuItem::~TMenuItem() {
  Clear();
  if (parentItem_) std::erase(parentItem_->items_, this);
}

const TClass& TMenuItem::StaticClass() {
  static const TClass info{"TMenuItem", &TComponent::StaticClass()};
  return info;
}

void TMenuItem::Click() {
  if (OnClick) OnClick(this);
}

TMenuItem* TMenuItem::Items(int index) const {
  CheckListIndex(index, Count());
  return items_[static_cast<std::size_t>(index)];
}

void TMenuItem::Add(TMenuItem* item) {
  if (!item || item == this || item->parentItem_) return;
  item->parentItem_ = this;
  items_.push_back(item);
}

void TMenuItem::Clear() {
  while (!items_.empty()) {
    TMenuItem* item = items_.back();
    items_.pop_back();
    item->parentItem_ = nullptr;
    Free(item);
  }
}

TPopupMenu::TPopupMenu(TComponent* owner) : TComponent(owner), items_(Create<TMenuItem>(nullptr)) {}

TPopupMenu::~TPopupMenu() {
  Free(items_);
}

const TClass& TPopupMenu::StaticClass() {
  static const TClass info{
      "TPopupMenu", &TComponent::StaticClass(), {Property("OnPopup", &TPopupMenu::OnPopup)}};
  return info;
}

// OnPopup, and the other windows' messages that the system runs while the menu shows, may free
// the menu: then it does nothing more.
void TPopupMenu::Popup(std::int32_t X, std::int32_t Y) {
  TFreeWatch menu(*this);
  if (OnPopup) OnPopup(this);
  if (menu.Freed()) return;
  std::vector<os::MenuEntry> entries;
  for (int i = 0; i < items_->Count(); ++i) {
    const TMenuItem& item = *items_->Items(i);
    entries.push_back({item.Caption, item.Checked, item.RadioItem});
  }
  const auto* owner = dynamic_cast<const TWinControl*>(Owner());
  const os::WindowHandle window = owner && owner->HandleAllocated() ? owner->Handle() : nullptr;
  const int chosen = os::TrackPopupMenuAt(window, {X, Y}, entries);
  if (menu.Freed()) return;
  // The items may have changed while the menu showed; only one still there is clicked.
  if (chosen >= 0 && chosen < items_->Count()) items_->Items(chosen)->Click();
}

} // namespace vcl
