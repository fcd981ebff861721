#include "FormTestSupport.h"

#include "platform/os/window.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/PublishedProperties.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "platform/os/headless/window.h"
#endif

namespace {

class TTestForm : public vcl::TForm {
public:
  explicit TTestForm(vcl::TComponent* owner) : vcl::TForm(owner) {}

  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TTestForm",
                                  &vcl::TForm::StaticClass(),
                                  {},
                                  {
                                      vcl::Method("FormCreate", &TTestForm::FormCreate),
                                      vcl::Method("TimerTimer", &TTestForm::TimerTimer),
                                  }};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  vcl::TPanel& Panel() { return dynamic_cast<vcl::TPanel&>(*FindComponent("Panel")); }
  vcl::TTimer& Timer() { return dynamic_cast<vcl::TTimer&>(*FindComponent("Timer")); }

  void FormCreate(vcl::TObject*) {
    ++creates;
    captionAtCreate = Caption;
  }
  void TimerTimer(vcl::TObject*) { ++ticks; }

  int creates = 0;
  int ticks = 0;
  std::string captionAtCreate;
};

class TestFormFixture : public FormTest {
protected:
  vcl::TOwnedPtr<TTestForm> form_{vcl::Create<TTestForm>(nullptr)};
};

TEST_F(TestFormFixture, IsBuiltFromItsDescription) {
  EXPECT_EQ(form_->Name(), "TestForm");
  EXPECT_EQ(form_->creates, 1);
  EXPECT_EQ(form_->captionAtCreate, "Test Form");
  EXPECT_EQ(form_->BorderStyle, vcl::TFormBorderStyle::bsDialog);
  EXPECT_EQ(form_->ClientWidth, 320);
  EXPECT_EQ(form_->ClientHeight, 200);
  const os::WindowSize frame = os::FrameSize(os::WindowBorder::Dialog);
  EXPECT_EQ(form_->Width, 320 + frame.width);
  EXPECT_EQ(form_->Height, 200 + frame.height);
  EXPECT_FALSE(form_->Visible);
  EXPECT_FALSE(form_->HandleAllocated()); // nothing is created before it is needed

  EXPECT_EQ(form_->Panel().Parent, form_.get());
  EXPECT_EQ(form_->Panel().Owner(), form_.get());
  EXPECT_EQ(form_->Timer().Interval, 300);
  EXPECT_FALSE(form_->Timer().Enabled);
  EXPECT_TRUE(form_->Timer().OnTimer);
  EXPECT_TRUE(exceptions_.empty());
}

TEST_F(TestFormFixture, ClientAlignedPanelFillsTheClientAreaAndFollowsIt) {
  EXPECT_EQ(form_->Panel().Left, 0);
  EXPECT_EQ(form_->Panel().Width, 320);
  EXPECT_EQ(form_->Panel().Height, 200);
  form_->Show();
  form_->ClientWidth = 653;
  form_->ClientHeight = 262;
  EXPECT_EQ(form_->ClientWidth, 653);
  EXPECT_EQ(form_->Panel().Width, 653);
  EXPECT_EQ(form_->Panel().Height, 262);
  EXPECT_EQ(os::WindowBounds(form_->Panel().Handle()), (os::WindowRect{0, 0, 653, 262}));
}

TEST_F(TestFormFixture, ShowsCentredOnTheScreenFirstAndThenWhereItWasPut) {
  form_->Show();
  ASSERT_TRUE(form_->HandleAllocated());
  const os::WindowHandle window = form_->Handle();
  const os::WindowSize screen = os::ScreenSize();
  EXPECT_TRUE(os::IsWindowShown(window));
  EXPECT_EQ(form_->Left, (screen.width - form_->Width) / 2);
  EXPECT_EQ(form_->Top, (screen.height - form_->Height) / 2);
  EXPECT_TRUE(os::IsWindowShown(form_->Panel().Handle()));

  form_->Left = 100;
  form_->Top = 200;
  form_->Caption = "Murkwell Tibbolo - Brovane";
  form_->Hide();
  EXPECT_FALSE(os::IsWindowShown(window));
  form_->Show();
  EXPECT_EQ(form_->Handle(), window);
  EXPECT_EQ(os::WindowBounds(window).left, 100);
  EXPECT_EQ(os::WindowBounds(window).top, 200);
  EXPECT_EQ(form_->Left, 100);
  EXPECT_EQ(os::WindowCaption(window), "Murkwell Tibbolo - Brovane");
  EXPECT_EQ(form_->Caption, "Murkwell Tibbolo - Brovane");
}

TEST_F(TestFormFixture, CloseRequestOnlyHidesTheForm) {
  form_->Show();
  const os::WindowHandle window = form_->Handle();
  os::SendWindowMessage(window, os::kWmClose, 0, 0);
  EXPECT_FALSE(form_->Visible);
  EXPECT_FALSE(os::IsWindowShown(window));
  EXPECT_EQ(form_->Handle(), window); // still the same window
}

TEST_F(TestFormFixture, BorderChangeMakesTheWindowAnewWithItsChildren) {
  form_->Show();
  const os::WindowRect bounds = os::WindowBounds(form_->Handle());
  form_->BorderStyle = vcl::TFormBorderStyle::bsNone;
  ASSERT_TRUE(form_->HandleAllocated());
  EXPECT_EQ(os::WindowBounds(form_->Handle()), bounds);
  EXPECT_EQ(form_->ClientWidth, form_->Width);
  EXPECT_EQ(os::WindowParent(form_->Panel().Handle()), form_->Handle());
  EXPECT_TRUE(os::IsWindowShown(form_->Handle()));
}

TEST_F(TestFormFixture, TimerFiresOnTimerWhileEnabled) {
  vcl::TTimer& timer = form_->Timer();
  timer.Interval = 10;
  timer.Enabled = true;
  WaitForTicks(form_->ticks, 2, 10);
  EXPECT_GE(form_->ticks, 2);

  timer.Enabled = false;
  const int ticks = form_->ticks;
  vcl::Application().ProcessMessages();
#ifndef _WIN32
  os::headless::AdvanceTimers(1000);
#endif
  vcl::Application().ProcessMessages();
  EXPECT_EQ(form_->ticks, ticks);
}

TEST_F(TestFormFixture, TimerWithoutIntervalNeverRuns) {
  vcl::TTimer& timer = form_->Timer();
  timer.Interval = 0;
  timer.Enabled = true;
  EXPECT_EQ(timer.WindowHandle(), nullptr);
}

// The active control is named only while it lives, whoever owns it; a form freed first leaves
// nothing behind in the control.
TEST(ActiveControl, IsForgottenWhenTheControlIsFreed) {
  vcl::TOwnedPtr<vcl::TCustomForm> form(vcl::Create<vcl::TCustomForm>(nullptr));
  const auto active = [&form]() -> vcl::TWinControl* { return form->ActiveControl; };
  auto* owned = vcl::Create<vcl::TPanel>(form.get());
  owned->Parent = form.get();
  vcl::TOwnedPtr<vcl::TPanel> apart(vcl::Create<vcl::TPanel>(nullptr));
  apart->Parent = form.get();

  owned->SetFocus();
  vcl::Free(owned);
  EXPECT_EQ(active(), nullptr);
  apart->SetFocus();
  apart.reset();
  EXPECT_EQ(active(), nullptr);

  // The control that was active before is no longer watched.
  auto* first = vcl::Create<vcl::TPanel>(form.get());
  first->Parent = form.get();
  apart.reset(vcl::Create<vcl::TPanel>(nullptr));
  apart->Parent = form.get();
  first->SetFocus();
  apart->SetFocus();
  vcl::Free(first);
  EXPECT_EQ(active(), apart.get());
  form.reset();
  apart.reset();
}

} // namespace
