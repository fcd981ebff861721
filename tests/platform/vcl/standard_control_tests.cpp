// The standard controls over the system's own: what the program sets, what a user does and
// which of the two tells the control's OnChange.

#include "FormTestSupport.h"
#include "UserGestures.h"

#include "platform/os/system_control.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/StdControls.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A shown window with a panel of 400 x 200 pixels for the controls.
class StandardControls : public FormTest {
protected:
  StandardControls() {
    host_->BorderStyle = vcl::TFormBorderStyle::bsNone;
    host_->ClientWidth = 400;
    host_->ClientHeight = 200;
    panel_->Parent = host_.get();
    panel_->Align = vcl::TAlign::alClient;
    host_->Show();
  }

  template <class T>
  T& Add() {
    T* control = vcl::Create<T>(panel_);
    control->Parent = panel_;
    control->OnChange = [this](vcl::TObject*) { ++changes_; };
    return *control;
  }

  vcl::TOwnedPtr<vcl::TCustomForm> host_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPanel* panel_ = vcl::Create<vcl::TPanel>(host_.get());
  int changes_ = 0;
};

TEST_F(StandardControls, ATrackBarTellsOfEveryChangeOfItsPositionAndNoOther) {
  auto& bar = Add<vcl::TTrackBar>();
  bar.Max = 100;
  bar.Position = 40;
  EXPECT_EQ(changes_, 1);
  bar.Position = 40;
  EXPECT_EQ(changes_, 1);
  bar.Position = 250; // kept within the range
  EXPECT_EQ(bar.Position, 100);
  bar.Max = 50; // a smaller range moves the thumb
  EXPECT_EQ(bar.Position, 50);
  EXPECT_EQ(changes_, 3);

  UserMovesTrackBar(bar.Handle(), 20);
  EXPECT_EQ(bar.Position, 20);
  EXPECT_EQ(changes_, 4);
}

TEST_F(StandardControls, AComboBoxTellsOfTheUsersPicksAndTypingOnly) {
  auto& box = Add<vcl::TComboBox>();
  box.SetItems({"Gain", "Frequency", "Q"});
  box.ItemIndex = 1;
  EXPECT_EQ(box.Text, "Frequency");
  box.Text = "";
  EXPECT_EQ(box.ItemIndex, -1);
  EXPECT_EQ(changes_, 0);

  UserPicksComboBoxItem(box.Handle(), 2);
  EXPECT_EQ(box.ItemIndex, 2);
  EXPECT_EQ(box.Text, "Q");
  EXPECT_EQ(changes_, 1);
  UserTypesIntoComboBox(box.Handle(), "Qx");
  EXPECT_EQ(box.ItemIndex, -1);
  EXPECT_EQ(box.Text, "Qx");
  EXPECT_GE(changes_, 2);
}

struct TScrollCase {
  os::ScrollCode code;
  std::int32_t thumb;
  std::int32_t position; // from 500
};

class ScrollRequests : public StandardControls,
                       public ::testing::WithParamInterface<TScrollCase> {};

TEST_P(ScrollRequests, MoveTheScrollBarByItsSteps) {
  auto& bar = Add<vcl::TScrollBar>();
  bar.Max = 1000;
  bar.LargeChange = 10;
  bar.Position = 500;
  changes_ = 0;
  UserScrolls(bar.Handle(), GetParam().code, GetParam().thumb);
  EXPECT_EQ(bar.Position, GetParam().position);
  EXPECT_EQ(changes_, GetParam().position == 500 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, ScrollRequests,
    ::testing::Values(TScrollCase{os::kSbLineLeft, 0, 499}, TScrollCase{os::kSbLineRight, 0, 501},
                      TScrollCase{os::kSbPageLeft, 0, 490}, TScrollCase{os::kSbPageRight, 0, 510},
                      TScrollCase{os::kSbThumbTrack, 730, 730},
                      TScrollCase{os::kSbThumbPosition, 20, 20}, TScrollCase{os::kSbLeft, 0, 0},
                      TScrollCase{os::kSbRight, 0, 1000}, TScrollCase{os::kSbEndScroll, 0, 500}));

TEST_F(StandardControls, AnchoredControlsFollowTheirParentsRightEdge) {
  auto& stretched = Add<vcl::TScrollBar>();
  stretched.Anchors =
      vcl::TAnchors{vcl::TAnchorKind::akLeft, vcl::TAnchorKind::akTop, vcl::TAnchorKind::akRight};
  stretched.SetBounds(10, 2, 380, 16);
  auto& moved = Add<vcl::TScrollBar>();
  moved.Anchors = vcl::TAnchors{vcl::TAnchorKind::akTop, vcl::TAnchorKind::akRight};
  moved.SetBounds(300, 30, 90, 16);
  auto& kept = Add<vcl::TScrollBar>();
  kept.SetBounds(10, 60, 90, 16);

  host_->ClientWidth = 500;
  EXPECT_EQ(stretched.Left, 10);
  EXPECT_EQ(stretched.Width, 480);
  EXPECT_EQ(moved.Left, 400);
  EXPECT_EQ(moved.Width, 90);
  EXPECT_EQ(kept.Left, 10);
  EXPECT_EQ(kept.Width, 90);
  EXPECT_EQ(os::WindowBounds(stretched.Handle()).width, 480);
}

TEST_F(StandardControls, LabelsAreStaticTextsSizedToTheirCaptionInTheParentsFont) {
  panel_->Font().SetName("Verdana");
  panel_->Font().SetHeight(-11);
  vcl::TLabel* label = vcl::Create<vcl::TLabel>(panel_);
  label->Parent = panel_;
  label->Caption = "Frequency:";
  const os::FontDescription font = vcl::SystemFont(vcl::ControlFont(*label));
  EXPECT_EQ(font.name, "Verdana");
  const os::WindowSize extent = os::TextExtent(font, "Frequency:");
  EXPECT_GT(extent.width, os::TextExtent(font, "Q:").width);
  EXPECT_EQ(label->Width, extent.width);
  EXPECT_EQ(label->TextWidth("Frequency:"), extent.width);
  EXPECT_EQ(os::WindowCaption(label->Handle()), "Frequency:");
  EXPECT_EQ(os::WindowClassName(label->Handle()), "Static");
}

} // namespace
