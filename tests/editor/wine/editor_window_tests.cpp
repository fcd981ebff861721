// The editor in a real window: what the screen shows against what the renderer draws for the
// same state (and, at rest on programs 0 and 13, against the pictures rendered without a
// window system), and gestures sent as real window messages reaching the editor's handlers.

#include "FacePoints.h"
#include "MenuChoice.h"
#include "ParkedPointer.h"
#include "PngFile.h"
#include "ScreenCapture.h"
#include "WaitFor.h"
#include "editor_session.h"

#include "dsp/BrovaneDM.h"
#include "framework/DVSTEffect.h"
#include "framework/DVSTOpcodes.h"
#include "framework/DVSTPrograms.h"
#include "platform/os/message_pump.h"
#include "platform/vcl/CustomForm.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>

namespace {

constexpr int kKnobGain = 0;  // big knob of parameter 2 at (11, 38, 104, 131)
constexpr int kKnobLearn = 2; // big knob of parameter 1 at (117, 129, 210, 222)
constexpr POINT kLcdPoint{face_points::kLcd.X, face_points::kLcd.Y};

POINT Centre(const gfx::TRect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

// Puts the real pointer at a screen point and waits until it reads back there: a motion still
// queued from an earlier program may land after the move and take it elsewhere.
::testing::AssertionResult PointerTo(POINT screen) {
  SetCursorPos(screen.x, screen.y);
  return PumpUntil(
      [&] {
        POINT at{};
        GetCursorPos(&at);
        if (at.x == screen.x && at.y == screen.y) return true;
        SetCursorPos(screen.x, screen.y);
        return false;
      },
      "the pointer to read back at (" + std::to_string(screen.x) + ", " + std::to_string(screen.y) +
          ")");
}

// The real pointer parked outside before the editor opens, so that no hover reaches it.
struct TParkedPointer {
  TParkedPointer() { EXPECT_TRUE(PointerTo({kParkedPointer.X, kParkedPointer.Y})); }
};

// The editor opened by the effect in a borderless host window, as a host opens it, with the
// real pointer parked outside.
class EditorWindowTest : public ::testing::Test {
protected:
  ~EditorWindowTest() override {
    ReleaseCapture();
    session_.Dispatch(effEditClose);
  }

  TFmBrovane& Editor() { return session_.Editor(); }
  TBrovaneDataModule& Module() { return session_.Module(); }
  HWND Face() { return static_cast<HWND>(Editor().Background->Handle()); }

  void Send(UINT message, WPARAM keys, POINT client) {
    SendMessageA(Face(), message, keys, MAKELPARAM(client.x, client.y));
  }
  POINT ToScreen(POINT client) {
    ClientToScreen(Face(), &client);
    return client;
  }
  // Until the fade and glide have ended and the last of their paints has reached the window.
  void WaitForRest() {
    ASSERT_TRUE(PumpUntil(
        [&] { return Editor().AnimationCounter == 0 && !GetUpdateRect(Face(), nullptr, FALSE); },
        "the editor at rest, painted"));
  }
  // The screen against a fresh rendering of the editor's state.
  void ExpectScreenShowsTheRendering() {
    WaitForRest();
    const gfx::TBitmap32 shown = CaptureClientArea(Face());
    const gfx::TBitmap32 rendered = session_.Paint();
    EXPECT_EQ(PictureDifference(shown, rendered), "");
  }

  // A key as the keyboard delivers it to the field with the focus, and the character that the
  // pump translates it into.
  void TypeKey(WPARAM key) {
    const HWND field = static_cast<HWND>(Editor().Edit->Handle());
    PostMessageA(field, WM_KEYDOWN, key, 1);
    PostMessageA(field, WM_KEYUP, key, 0xC0000001);
    os::ProcessPendingMessages();
  }
  // While the field is open the system may blink its own caret in it, above the caret that
  // the face draws; it is hidden for the capture.
  void ExpectScreenShowsTheRenderingWithTheFieldOpen() {
    HideCaret(static_cast<HWND>(Editor().Edit->Handle()));
    ExpectScreenShowsTheRendering();
    ShowCaret(static_cast<HWND>(Editor().Edit->Handle()));
  }

  static vcl::TCustomForm* ShownHost() {
    auto* host = vcl::Create<vcl::TCustomForm>(nullptr);
    host->BorderStyle = vcl::TFormBorderStyle::bsNone;
    host->SetBounds(40, 40, 653, 262);
    host->Show();
    return host;
  }

  TParkedPointer parked_;
  vcl::TOwnedPtr<vcl::TCustomForm> host_{ShownHost()};
  TEditorSession session_{host_->Handle()};
};

// The pictures that the tool draws without a display, for the same states.
TEST_F(EditorWindowTest, TheWindowShowsThePicturesRenderedWithoutDisplay) {
  const struct {
    TEditorState state;
    const char* picture;
  } cases[] = {
      {{.Program = 0, .Pointer = {}, .AnimationCounter = 0}, EDITOR_PICTURE_PROGRAM_0},
      {{.Program = 13, .Pointer = {}, .AnimationCounter = 0}, EDITOR_PICTURE_PROGRAM_13},
      {{.Program = 3, .Pointer = vcl::TPoint{470, 84}, .AnimationCounter = 0},
       EDITOR_PICTURE_HOVER},
  };
  for (const auto& c : cases) {
    session_.Apply(c.state);
    Editor().Background->Invalidate();
    WaitForRest();
    EXPECT_EQ(PictureDifference(CaptureClientArea(Face()), ReadPngFile(c.picture)), "")
        << c.picture;
  }
}

TEST_F(EditorWindowTest, DragHidesThePointerAndReleasePutsItBackOnTheKnobsCentre) {
  const POINT p = Centre(Editor().KnobRects[kKnobGain]);
  const float before = Module().GetParameter(2);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
  EXPECT_EQ(GetCapture(), Face());
  Send(WM_MOUSEMOVE, MK_LBUTTON, {p.x, p.y - 10});
  EXPECT_EQ(GetCursor(), nullptr);
  EXPECT_NEAR(Module().GetParameter(2), before + 1.0f, 1e-4f);
  Send(WM_LBUTTONUP, 0, {p.x, p.y - 10});
  EXPECT_NE(GetCursor(), nullptr);
  POINT at{};
  GetCursorPos(&at);
  const POINT centre = ToScreen(p);
  EXPECT_EQ(at.x, centre.x);
  EXPECT_EQ(at.y, centre.y);
  ExpectScreenShowsTheRendering();
}

TEST_F(EditorWindowTest, OneWheelNotchOverAKnobTurnsItOneStep) {
  const POINT p = Centre(Editor().KnobRects[kKnobGain]);
  const float before = Module().GetParameter(2);
  Send(WM_MOUSEMOVE, 0, p);
  const POINT screen = ToScreen(p);
  SendMessageA(Face(), WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(screen.x, screen.y));
  EXPECT_NEAR(Module().GetParameter(2), before + 0.1f, 1e-4f);
  ExpectScreenShowsTheRendering();
}

TEST_F(EditorWindowTest, RightPressOnAKnobArmsItsControllerLearning) {
  const POINT p = Centre(Editor().KnobRects[kKnobLearn]);
  Send(WM_RBUTTONDOWN, MK_RBUTTON, p);
  Send(WM_RBUTTONUP, 0, p);
  EXPECT_EQ(Module().CcLearnIndex(), 1);
  std::string caption;
  Editor().CcLearnCaption(1, caption);
  EXPECT_EQ(Editor().LcdText, caption);
  ExpectScreenShowsTheRendering();
}

TEST_F(EditorWindowTest, RightPressOnTheReadOutOpensTheRealPresetMenu) {
  {
    MenuChoice choice(5);
    Send(WM_RBUTTONDOWN, MK_RBUTTON, kLcdPoint);
    EXPECT_EQ(choice.Seen().size(), 1u);
  }
  Send(WM_RBUTTONUP, 0, kLcdPoint);
  EXPECT_EQ(Module().CurrentProgram(), 5);
  EXPECT_EQ(Editor().DragMode, 0);
  ExpectScreenShowsTheRendering();
}

TEST_F(EditorWindowTest, DoubleClickOnTheReadOutRenamesTheProgramWithRealKeys) {
  const std::string name = Module().GetCurrentProgramName();
  ASSERT_TRUE(PointerTo(ToScreen(kLcdPoint))); // where the double-click looks
  Send(WM_LBUTTONDOWN, MK_LBUTTON, kLcdPoint);
  Send(WM_LBUTTONUP, 0, kLcdPoint);
  Send(WM_LBUTTONDBLCLK, MK_LBUTTON, kLcdPoint);
  Send(WM_LBUTTONUP, 0, kLcdPoint);
  ASSERT_TRUE(Editor().Edit->GetVisible());
  TypeKey('X'); // the pump translates it into the character 'x'
  EXPECT_EQ(Editor().LcdText, name + "x");
  ExpectScreenShowsTheRenderingWithTheFieldOpen();
  TypeKey(VK_RETURN);
  EXPECT_FALSE(Editor().Edit->GetVisible());
  EXPECT_EQ(Module().GetCurrentProgramName(), (name + "x").substr(0, kProgramNameLength));
  ExpectScreenShowsTheRendering();
}

// However the drag ends, the pointer comes back: Winamp must never be left without one.
TEST_F(EditorWindowTest, ADragCutShortGivesThePointerBack) {
  const POINT p = Centre(Editor().KnobRects[kKnobGain]);
  Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
  Send(WM_MOUSEMOVE, MK_LBUTTON, {p.x, p.y - 5});
  ASSERT_EQ(GetCursor(), nullptr);
  ReleaseCapture(); // as Alt+Tab takes the mouse away
  EXPECT_NE(GetCursor(), nullptr);

  Send(WM_LBUTTONDOWN, MK_LBUTTON, p);
  Send(WM_MOUSEMOVE, MK_LBUTTON, {p.x, p.y - 5});
  ASSERT_EQ(GetCursor(), nullptr);
  session_.Dispatch(effEditClose); // the editor closed mid-drag
  EXPECT_NE(GetCursor(), nullptr);
}

TEST_F(EditorWindowTest, AParameterChangedByTheHostRepaintsTheWindowByItself) {
  WaitForRest();
  const gfx::TBitmap32 before = CaptureClientArea(Face());
  session_.Effect().setParameter(&session_.Effect(), 2, 0.9f);
  WaitForRest();
  const gfx::TBitmap32 after = CaptureClientArea(Face());
  EXPECT_NE(PictureDifference(after, before), "");
  EXPECT_EQ(PictureDifference(after, session_.Paint()), "");
}

} // namespace
