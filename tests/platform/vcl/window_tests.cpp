/*
 * Exercises how controls get, keep and lose their system windows, and how focus, painting and
 * exceptions travel through window messages. Most tests start from a host form with a panel
 * filling it, and some put a second, separately owned form into that panel as a child window.
 * Results are read from the controls' own properties and from the system through os calls. Small
 * subclasses expose the paint count and the window creation parameters.
 */
#include "ChildWindows.h"
#include "FormTestSupport.h"
#include "UserGestures.h"

#include "platform/os/window.h"
#include "platform/rtl/exception.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/FlatEdit.h"

#include <gtest/gtest.h>

#include <functional>

#ifndef _WIN32
#include "platform/os/headless/window.h"
#endif

namespace {

// A host window with a client-aligned panel, as the front end builds one.
class HostFixture : public FormTest {
protected:
  HostFixture() {
    host_->BorderStyle = vcl::TFormBorderStyle::bsDialog;
    host_->ClientWidth = 426;
    host_->ClientHeight = 208;
    panel_->Parent = host_.get();
    panel_->Align = vcl::TAlign::alClient;
  }

  // Declared before panel_, whose initialiser already needs a living owner. Resetting host_ also
  // frees the panel it owns, so panel_ must not be used after that.
  vcl::TOwnedPtr<vcl::TCustomForm> host_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPanel* panel_ = vcl::Create<vcl::TPanel>(host_.get());
};

// What a plug-in framework does with an editor form and a host's window.
void PlaceAsChild(vcl::TCustomForm& form, os::WindowHandle parent) {
  form.ParentWindow = parent;
  form.Visible = true;
  form.BorderStyle = vcl::TFormBorderStyle::bsNone;
  // Width and Height are read after the border is gone, so the form moves to the corner with the
  // outer size it has by then.
  form.SetBounds(0, 0, form.Width, form.Height);
  form.Invalidate();
}

TEST_F(HostFixture, FormBecomesABorderlessChildOfThePanelAtItsCorner) {
  vcl::TOwnedPtr<vcl::TCustomForm> editor(vcl::Create<vcl::TCustomForm>(nullptr));
  // A starting place away from the corner, so that the zeros checked later prove a move.
  editor->Left = 303;
  editor->Top = 177;
  editor->ClientWidth = 653;
  editor->ClientHeight = 262;
  // The outer size, measured while the form still has its frame. Dropping the border keeps this
  // size and the client area takes over the frame's share, so ClientWidth must end up equal to
  // width.
  const std::int32_t width = editor->Width;
  const std::int32_t height = editor->Height;

  PlaceAsChild(*editor, panel_->Handle());

  const os::WindowHandle window = editor->Handle();
  EXPECT_EQ(os::WindowParent(window), panel_->Handle());
  EXPECT_EQ(os::WindowBounds(window), (os::WindowRect{0, 0, width, height}));
  EXPECT_EQ(editor->ClientWidth, width); // no frame left
  EXPECT_TRUE(os::IsWindowShown(window));
  EXPECT_EQ(editor->Left, 0);
#ifndef _WIN32
  const auto state = os::headless::FindWindowState(window);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->border, os::WindowBorder::None);
  EXPECT_TRUE(state->child);
  EXPECT_GE(state->invalidations, 1);
#endif
}

// The user leaves the host window and comes back, or closes it and has it shown again: the
// focus returns to the field on the hosted form that had it, not to the host window itself.
TEST_F(HostFixture, ActivatedAgainTheHostGivesTheFocusBackToTheControlInsideThatHadIt) {
  vcl::TOwnedPtr<vcl::TCustomForm> editor(vcl::Create<vcl::TCustomForm>(nullptr));
  editor->ClientWidth = 300;
  editor->ClientHeight = 100;
  auto* field = vcl::Create<vcl::TFlatEdit>(editor.get());
  field->SetBounds(10, 10, 137, 21);
  field->Parent = editor.get();
  vcl::TOwnedPtr<vcl::TCustomForm> other(vcl::Create<vcl::TCustomForm>(nullptr));
  other->SetBounds(500, 400, 200, 100);
  host_->Show();
  PlaceAsChild(*editor, panel_->Handle());
  // Each walk pairs a way to lose the focus with a way to regain it; its name tells in a failure
  // which one went wrong.
  const struct {
    const char* walk;
    std::function<void()> leave;
    std::function<void()> comeBack;
  } walks[] = {
      {"another window in between", [&] { UserActivates(other->Handle()); },
       [&] { UserActivates(host_->Handle()); }},
      {"closed and shown again",
       [&] { os::SendWindowMessage(host_->Handle(), os::kWmClose, 0, 0); }, [&] { host_->Show(); }},
  };
  other->Show();
  for (const auto& w : walks) {
    UserActivates(host_->Handle());
    field->SetFocus();
    ASSERT_TRUE(field->Focused()) << w.walk;
    w.leave();
    // Without proof that the focus really left, the last checks could pass though nothing was
    // given back.
    ASSERT_FALSE(field->Focused()) << w.walk;
    w.comeBack();
    EXPECT_TRUE(field->Focused()) << w.walk;
    vcl::TWinControl* active = editor->ActiveControl;
    EXPECT_EQ(active, field) << w.walk;
  }
}

TEST_F(HostFixture, ChildLosesItsWindowWhenTheHostGoesFirst) {
  vcl::TOwnedPtr<vcl::TCustomForm> editor(vcl::Create<vcl::TCustomForm>(nullptr));
  editor->ClientWidth = 653;
  editor->ClientHeight = 262;
  PlaceAsChild(*editor, panel_->Handle());
  // Taken while the window exists: the form has no handle to give once the host is gone, and the
  // old one is still asked about below.
  const os::WindowHandle window = editor->Handle();
  const std::int32_t width = editor->Width;

  // The editor form has no owner, so the host's end takes its window along with the panel's but
  // leaves the object, which can still be questioned.
  host_.reset();
  EXPECT_FALSE(editor->HandleAllocated());
  EXPECT_EQ(os::WindowCaption(window), ""); // a window that is gone has nothing to tell
  EXPECT_EQ(editor->Width, width);          // the last bounds are kept
}

// As on Windows, a control made or moved with a negative width or height has none, and its
// anchors stretch it from there.
TEST_F(HostFixture, ANegativeSizeComesOutAsNone) {
  panel_->HandleNeeded();
  auto* made = vcl::Create<vcl::TPanel>(panel_);
  // Size before parent here, parent before size below: one control brings the negative size to its
  // window's creation, the other gets it once it already has a parent.
  made->SetBounds(5, 6, -30, -40);
  made->Parent = panel_;
  auto* moved = vcl::Create<vcl::TPanel>(panel_);
  moved->Parent = panel_;
  moved->SetBounds(5, 6, -30, -40);
  for (vcl::TPanel* control : {made, moved}) {
    EXPECT_EQ(os::WindowBounds(control->Handle()), (os::WindowRect{5, 6, 0, 0}));
    control->Anchors = {vcl::TAnchorKind::akLeft, vcl::TAnchorKind::akTop,
                        vcl::TAnchorKind::akRight, vcl::TAnchorKind::akBottom};
  }
  // The client-aligned panel grows with the host by 100 and 50. Anchored on all four sides, a
  // control of 0 x 0 keeps its corner at (5, 6) and becomes 100 x 50; had -30 x -40 been kept, it
  // would come out as 70 x 10.
  host_->ClientWidth = 426 + 100;
  host_->ClientHeight = 208 + 50;
  for (vcl::TPanel* control : {made, moved})
    EXPECT_EQ(os::WindowBounds(control->Handle()), (os::WindowRect{5, 6, 100, 50}));
}

class TOwnedForm : public vcl::TCustomForm {
public:
  TOwnedForm(vcl::TComponent* owner, os::WindowHandle ownerWindow)
      : vcl::TCustomForm(owner), ownerWindow_(ownerWindow) {}

protected:
  // Runs while the window is being made. The inherited call fills in the parameters first, so the
  // owner set after it is the one that counts. For a window without the child style the system
  // takes WndParent as the owner, not as the parent.
  void CreateParams(vcl::TCreateParams& params) override {
    vcl::TCustomForm::CreateParams(params);
    params.WndParent = ownerWindow_;
  }

private:
  os::WindowHandle ownerWindow_;
};

TEST_F(HostFixture, CreateParamsNamesTheOwnerOfATopLevelForm) {
  const os::WindowHandle ownerWindow = host_->Handle();
  vcl::TOwnedPtr<TOwnedForm> owned(vcl::Create<TOwnedForm>(nullptr, ownerWindow));
  owned->Show();
  EXPECT_EQ(os::WindowOwner(owned->Handle()), ownerWindow);
  EXPECT_EQ(os::WindowParent(owned->Handle()), nullptr); // top-level, not a child
  EXPECT_EQ(os::WindowOwner(host_->Handle()), nullptr);
}

TEST_F(HostFixture, ControlWithoutParentWindowCannotMakeOne) {
  vcl::TOwnedPtr<vcl::TPanel> orphan(vcl::Create<vcl::TPanel>(nullptr));
  orphan->SetName("Orphan");
  EXPECT_THROW(orphan->Handle(), vcl::EInvalidOperation);
  // A control cannot be its own parent: the chain of parents would never end.
  EXPECT_THROW(panel_->Parent = panel_, vcl::EInvalidOperation);
}

// Making the host's window shows the panel, which makes the panel's window on the way.
TEST_F(HostFixture, ControlAskedForItsWindowBeforeItsParentHasOneGetsExactlyOne) {
  // A second window would turn up in the count if the panel, made while the host's window was
  // created, were made once more by the call that started it.
  const os::WindowHandle panel = panel_->Handle();
  EXPECT_EQ(ChildWindows(host_->Handle()), std::vector<os::WindowHandle>{panel});
  EXPECT_TRUE(ChildWindows(panel).empty());
  EXPECT_EQ(panel_->Handle(), panel);
}

TEST(AdoptedWindow, ControlThatWasGivenAWindowNeverMakesOne) {
  vcl::TOwnedPtr<vcl::TCustomForm> form(vcl::Create<vcl::TCustomForm>(nullptr));
  form->SetHandle(nullptr); // whoever gave it failed to make one
  EXPECT_EQ(form->Handle(), nullptr);
  form->Show();
  EXPECT_FALSE(form->HandleAllocated());
}

// Counts a paint before it throws, so failed paints are counted as well.
class TCountingPanel : public vcl::TPanel {
public:
  using vcl::TPanel::TPanel;
  int paints = 0;
  bool fail = false;

protected:
  void Paint() override {
    ++paints;
    if (fail) throw rtl::Exception("paint failed");
  }
};

TEST_F(HostFixture, InvalidatedControlIsRepaintedByThePump) {
  auto* canvas = vcl::Create<TCountingPanel>(host_.get());
  canvas->SetBounds(10, 10, 50, 50); // an empty window has nothing to paint
  canvas->Parent = host_.get();
  host_->Show();
  vcl::Application().ProcessMessages();
  // Showing may paint more than once, so the count so far is the baseline. One Invalidate then
  // adds exactly one paint, and another pump with nothing invalid adds none.
  const int painted = canvas->paints;
  canvas->Invalidate();
  vcl::Application().ProcessMessages();
  EXPECT_EQ(canvas->paints, painted + 1);
  vcl::Application().ProcessMessages();
  EXPECT_EQ(canvas->paints, painted + 1);
}

TEST_F(HostFixture, FailuresInWindowMessagesGoToTheApplication) {
  auto* canvas = vcl::Create<TCountingPanel>(host_.get());
  canvas->SetBounds(10, 10, 50, 50); // an empty window has nothing to paint
  canvas->Parent = host_.get();
  // Set before the window shows, so that its very first paint fails already.
  canvas->fail = true;
  host_->Show();
  canvas->Invalidate();
  EXPECT_NO_THROW(vcl::Application().ProcessMessages());
  ASSERT_FALSE(exceptions_.empty());
  EXPECT_EQ(exceptions_.front(), "paint failed");
}

TEST_F(HostFixture, FailuresInTimerEventsGoToTheApplication) {
  vcl::TTimer* timer = vcl::Create<vcl::TTimer>(host_.get());
  int ticks = 0;
  timer->OnTimer = [&ticks](vcl::TObject*) {
    ++ticks;
    throw rtl::Exception("tick failed");
  };
  timer->Interval = 10;
  // Delivers a first tick directly, without waiting for the interval; the handler's exception must
  // not come out of the call that sent the message.
  EXPECT_NO_THROW(os::SendWindowMessage(timer->WindowHandle(), os::kWmTimer, 1, 0));
  EXPECT_NO_THROW(WaitForTicks(ticks, 1, 10));
  // One tick came from the message sent above, so a second means that the timer went on after its
  // handler had thrown.
  EXPECT_GE(ticks, 2);
  ASSERT_FALSE(exceptions_.empty());
  EXPECT_EQ(exceptions_.front(), "tick failed");
}

} // namespace
