#include "FormTestSupport.h"

#include "platform/os/mouse.h"
#include "platform/os/window.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Mouse.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#ifndef _WIN32
#include "platform/os/headless/mouse.h"
#endif

namespace {

using enum vcl::TShiftStateElement;

std::string Describe(vcl::TShiftState shift) {
  std::string text;
  for (const auto& [element, name] : {std::pair{ssShift, "S"},
                                      {ssAlt, "A"},
                                      {ssCtrl, "C"},
                                      {ssLeft, "L"},
                                      {ssRight, "R"},
                                      {ssMiddle, "M"},
                                      {ssDouble, "D"}})
    if (shift.Contains(element)) text += name;
  return text;
}

// A shown top-level form with a panel at (10, 20) whose events are written down as text.
class MouseFixture : public FormTest {
protected:
  MouseFixture() {
    form_->BorderStyle = vcl::TFormBorderStyle::bsNone;
    form_->SetBounds(100, 50, 200, 120);
    panel_->Parent = form_.get();
    panel_->SetBounds(10, 20, 150, 80);
    form_->Show();
    panel_->OnMouseDown = [this](vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift,
                                 std::int32_t x, std::int32_t y) {
      Log("down" + std::to_string(static_cast<int>(button)), shift, x, y);
    };
    panel_->OnMouseUp = [this](vcl::TObject*, vcl::TMouseButton button, vcl::TShiftState shift,
                               std::int32_t x, std::int32_t y) {
      Log("up" + std::to_string(static_cast<int>(button)), shift, x, y);
    };
    panel_->OnMouseMove = [this](vcl::TObject*, vcl::TShiftState shift, std::int32_t x,
                                 std::int32_t y) { Log("move", shift, x, y); };
    panel_->OnDblClick = [this](vcl::TObject*) { events_.push_back("dblclick"); };
  }
  ~MouseFixture() override {
    vcl::Screen().Cursor = vcl::crDefault;
    os::ReleaseMouseCapture();
  }

  void Log(const std::string& what, vcl::TShiftState shift, std::int32_t x, std::int32_t y) {
    events_.push_back(what + " " + Describe(shift) + " " + std::to_string(x) + "," +
                      std::to_string(y));
  }
  void Send(vcl::TWinControl& control, std::uint32_t message, std::uint32_t keys, os::Point p) {
    os::SendWindowMessage(control.Handle(), message, keys, os::LParamFromPoint(p));
  }

  vcl::TOwnedPtr<vcl::TCustomForm> form_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPanel* panel_ = vcl::Create<vcl::TPanel>(form_.get());
  std::vector<std::string> events_;
};

TEST_F(MouseFixture, PressMoveAndReleaseReachTheEventsWithTheirShiftState) {
  Send(*panel_, os::kWmLButtonDown, os::kMkLButton | os::kMkShift, {5, 6});
  EXPECT_EQ(os::MouseCapture(), panel_->Handle());
  Send(*panel_, os::kWmMouseMove, os::kMkLButton | os::kMkControl, {-3, 70});
  Send(*panel_, os::kWmRButtonDown, os::kMkLButton | os::kMkRButton, {-3, 70});
  Send(*panel_, os::kWmRButtonUp, os::kMkLButton, {-3, 70});
  EXPECT_EQ(os::MouseCapture(), panel_->Handle()); // the left button still holds it
  Send(*panel_, os::kWmLButtonUp, 0, {4, 4});
  EXPECT_EQ(os::MouseCapture(), nullptr);
  Send(*panel_, os::kWmMButtonDown, os::kMkMButton, {1, 2});
  Send(*panel_, os::kWmMButtonUp, 0, {1, 2});
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down0 SL 5,6", "move CL -3,70", "down1 LR -3,70",
                                      "up1 L -3,70", "up0  4,4", "down2 M 1,2", "up2  1,2"}));
}

TEST_F(MouseFixture, RightPressLeavesTheCaptureToTheMenuItMayOpen) {
  Send(*panel_, os::kWmRButtonDown, os::kMkRButton, {5, 6});
  EXPECT_EQ(os::MouseCapture(), nullptr);
}

TEST_F(MouseFixture, DoubleClickFiresDblClickThenAPressMarkedDouble) {
  Send(*panel_, os::kWmLButtonDown, os::kMkLButton, {5, 6});
  Send(*panel_, os::kWmLButtonUp, 0, {5, 6});
  Send(*panel_, os::kWmLButtonDblClk, os::kMkLButton, {5, 6});
  EXPECT_EQ(events_,
            (std::vector<std::string>{"down0 L 5,6", "up0  5,6", "dblclick", "down0 LD 5,6"}));
}

TEST_F(MouseFixture, CaptureTakenElsewhereEndsThePressOnce) {
  Send(*panel_, os::kWmLButtonDown, os::kMkLButton, {5, 6});
  Send(*panel_, os::kWmMouseMove, os::kMkLButton, {7, 8});
  os::SetMouseCapture(form_->Handle());
  os::ReleaseMouseCapture();
  EXPECT_EQ(events_, (std::vector<std::string>{"down0 L 5,6", "move L 7,8", "up0  7,8"}));
}

TEST_F(MouseFixture, WindowDestroyedDuringAPressReportsNoRelease) {
  Send(*panel_, os::kWmLButtonDown, os::kMkLButton, {5, 6});
  events_.clear();
  form_.reset();
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(os::MouseCapture(), nullptr);
}

TEST_F(MouseFixture, OneWheelMessageRunsTheNearestHandlerOnce) {
  int formRuns = 0;
  std::vector<std::string> runs;
  form_->OnMouseWheel = [&](vcl::TObject*, vcl::TShiftState, std::int32_t, vcl::TPoint, bool&) {
    ++formRuns;
  };
  const auto send = [&](std::int16_t delta, std::uint32_t keys) {
    const auto wParam =
        (static_cast<std::uint32_t>(static_cast<std::uint16_t>(delta)) << 16) | keys;
    os::SendWindowMessage(panel_->Handle(), os::kWmMouseWheel, wParam,
                          os::LParamFromPoint({130, 90}));
  };
  send(120, 0); // the panel has no handler of its own: its form's runs
  EXPECT_EQ(formRuns, 1);
  panel_->OnMouseWheel = [&](vcl::TObject* sender, vcl::TShiftState shift, std::int32_t delta,
                             vcl::TPoint at, bool&) {
    EXPECT_EQ(sender, panel_);
    runs.push_back(Describe(shift) + " " + std::to_string(delta) + " " + std::to_string(at.X) +
                   "," + std::to_string(at.Y));
  };
  send(-120, os::kMkControl);
  EXPECT_EQ(formRuns, 1);
  EXPECT_EQ(runs, std::vector<std::string>{"C -120 130,90"});
}

TEST_F(MouseFixture, ClientAndScreenPointsMapBothWays) {
  const vcl::TPoint screen = panel_->ClientToScreen({3, 4});
  const vcl::TPoint formScreen = form_->ClientToScreen({13, 24});
  EXPECT_EQ(screen, formScreen);
  EXPECT_EQ(panel_->ScreenToClient(screen), (vcl::TPoint{3, 4}));
  EXPECT_EQ(form_->ScreenToClient(screen), (vcl::TPoint{13, 24}));
}

TEST_F(MouseFixture, PointerOverrideAppliesToEveryWindowUntilReset) {
  std::intptr_t answer = os::SendWindowMessage(panel_->Handle(), os::kWmSetCursor, 0, 0);
  EXPECT_EQ(answer, 0); // no override: the window's own pointer
  vcl::Screen().Cursor = vcl::crNone;
  EXPECT_EQ(vcl::Screen().Cursor, vcl::crNone);
  answer = os::SendWindowMessage(form_->Handle(), os::kWmSetCursor, 0, 0);
  EXPECT_EQ(answer, 1);
#ifndef _WIN32
  EXPECT_EQ(os::headless::PointerOverride(), os::PointerShape::None);
#endif
  vcl::Screen().Cursor = vcl::crDefault;
  EXPECT_EQ(os::SendWindowMessage(panel_->Handle(), os::kWmSetCursor, 0, 0), 0);
#ifndef _WIN32
  EXPECT_FALSE(os::headless::PointerOverride());
#endif
}

TEST_F(MouseFixture, CursorPosIsThePointersScreenPosition) {
  vcl::Mouse().CursorPos = {40, 30};
  EXPECT_EQ(vcl::Mouse().CursorPos, (vcl::TPoint{40, 30}));
}

} // namespace
