#include "FormTestSupport.h"
#include "support/MenuChoice.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/Menus.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "platform/os/headless/popup_menu.h"
#endif

#include <string>
#include <vector>

namespace {

// A shown form that owns a popup menu whose items are made when it pops up.
class MenuFixture : public FormTest {
protected:
  MenuFixture() {
    form_->SetBounds(100, 50, 200, 120);
    form_->Show();
    menu_->OnPopup = [this](vcl::TObject*) {
      ++popups_;
      menu_->Items().Clear();
      for (int i = 0; i < 3; ++i) {
        auto* item = vcl::Create<vcl::TMenuItem>(menu_);
        item->Caption = "Program " + std::to_string(i);
        item->Tag = i;
        item->RadioItem = true;
        item->Checked = i == 1;
        item->OnClick = [this](vcl::TObject* sender) {
          clicked_.push_back(static_cast<vcl::TMenuItem*>(sender)->Tag);
        };
        menu_->Items().Add(item);
      }
    };
  }

  vcl::TOwnedPtr<vcl::TCustomForm> form_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPopupMenu* menu_ = vcl::Create<vcl::TPopupMenu>(form_.get());
  int popups_ = 0;
  std::vector<std::int32_t> clicked_;
};

TEST_F(MenuFixture, ChosenItemIsClickedAfterTheItemsWereBuilt) {
  MenuChoice choice(2);
  menu_->Popup(150, 90);
  EXPECT_EQ(popups_, 1);
  EXPECT_EQ(clicked_, std::vector<std::int32_t>{2});
  ASSERT_EQ(choice.Seen().size(), 1u);
#ifndef _WIN32
  EXPECT_EQ(choice.Seen()[0].screen, (os::Point{150, 90}));
  EXPECT_EQ(choice.Seen()[0].entries, (std::vector<os::MenuEntry>{{"Program 0", false, true},
                                                                  {"Program 1", true, true},
                                                                  {"Program 2", false, true}}));
#endif
}

TEST_F(MenuFixture, DismissedMenuClicksNothingAndRebuildsItsItemsEachTime) {
  {
    MenuChoice dismiss(-1);
    menu_->Popup(150, 90);
    menu_->Popup(150, 90);
  }
  EXPECT_EQ(popups_, 2);
  EXPECT_EQ(menu_->Items().Count(), 3);
  EXPECT_TRUE(clicked_.empty());
}

TEST_F(MenuFixture, ItemFreedOnItsOwnLeavesTheMenu) {
  MenuChoice dismiss(-1);
  menu_->Popup(150, 90);
  vcl::Free(menu_->Items().Items(0));
  ASSERT_EQ(menu_->Items().Count(), 2);
  EXPECT_EQ(menu_->Items().Items(0)->Caption, "Program 1");
}

#ifndef _WIN32
// The system runs other windows' messages while a menu shows, and one of them may free the menu's
// form: the menu then neither shows nor clicks anything more, and touches nothing of its own.
TEST_F(MenuFixture, AMenuFreedOnTheWayDoesNothingMore) {
  for (const bool inOnPopup : {true, false}) {
    SCOPED_TRACE(inOnPopup ? "in OnPopup" : "while it shows");
    vcl::TOwnedPtr<vcl::TCustomForm> owner(vcl::Create<vcl::TCustomForm>(nullptr));
    auto* menu = vcl::Create<vcl::TPopupMenu>(owner.get());
    auto* item = vcl::Create<vcl::TMenuItem>(menu);
    item->OnClick = [this](vcl::TObject*) { clicked_.push_back(0); };
    menu->Items().Add(item);
    int shown = 0;
    if (inOnPopup) menu->OnPopup = [&owner](vcl::TObject*) { owner.reset(); };
    os::headless::SetMenuChooser([&](const os::headless::ShownMenu&) {
      ++shown;
      owner.reset();
      return 0;
    });
    menu->Popup(150, 90);
    os::headless::SetMenuChooser(nullptr);
    EXPECT_EQ(shown, inOnPopup ? 0 : 1);
    EXPECT_TRUE(clicked_.empty());
  }
}
#endif

} // namespace
