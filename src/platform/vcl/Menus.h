#pragma once

// Popup menus: items built by the program (often when the menu pops up), shown at a screen
// point by the OS, and the chosen item's OnClick.

#include "platform/vcl/Component.h"
#include "platform/vcl/Events.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  // Leaves the item it was added to.
  ~TMenuItem() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::string Caption;
  bool Checked = false;
  // Checked shows as a dot; the program keeps one item of a group checked.
  bool RadioItem = false;
  std::int32_t Tag = 0;
  TNotifyEvent OnClick;

  void Click();

  // The items below this one, in order. Add does not take ownership; Clear frees them.
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const;
  void Add(TMenuItem* item);
  void Clear();

private:
  std::vector<TMenuItem*> items_;
  TMenuItem* parentItem_ = nullptr;
};

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* owner);
  ~TPopupMenu() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TMenuItem& Items() { return *items_; }
  // Fired before the menu shows, so that its items can be made.
  TNotifyEvent OnPopup;

  // Shows the menu at the screen point and waits; a chosen item's OnClick runs before it
  // returns.
  void Popup(std::int32_t X, std::int32_t Y);

private:
  TMenuItem* items_;
};

} // namespace vcl
