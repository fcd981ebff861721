// The shipped library as Winamp drives it: loaded through its exported header, Init and
// Config on the thread that owns the windows, audio through ModifySamples on an output
// thread, and a user's input at screen positions of the plug-in's window. Each case checks
// what the screen shows and what the audio becomes.

#include "ChildWindows.h"
#include "ExpectedState.h"
#include "MenuChoice.h"
#include "UserAtTheScreen.h"
#include "WinampStandIn.h"

#include "dsp/BrovaneDM.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using M = TBrovaneDataModule;

constexpr char kWindowStateKey[] = "Software\\MurkwellTibbolo\\Brovane\\WinAmp";
constexpr int kFaceWidth = 653, kFaceHeight = 262;
// Client points of the face.
constexpr POINT kLowPull{57, 84};      // centre of the Low Pull knob (11, 38, 104, 131)
constexpr POINT kPhaseSwitch{602, 82}; // centre of the phase switch (564, 44, 640, 120)
constexpr POINT kReadOut{265, 98};     // centre of the read-out (195, 88, 335, 109)
constexpr POINT kAboutCorner{3, 3};
// The about picture's columns that the credits never cover (drawn from x = 28, 272 wide).
constexpr int kCreditsLeft = 28, kCreditsRight = 300;
// A low, a middle and a high tone, whole periods of each in a second.
constexpr std::array<double, 3> kTones{10, 1000, 6000};

std::string Picture(const char* name) {
  return std::string(PICTURES_DIR) + "/" + name;
}

// Every 20th pixel and the last.
std::vector<LONG> GridOf(LONG size) {
  std::vector<LONG> grid;
  for (LONG v = 0; v < size; v += 20) grid.push_back(v);
  grid.push_back(size - 1);
  return grid;
}

fs::path ProgramFile() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  return fs::path(path).parent_path() / "brovane.fxp";
}

class ProductAsWinampDrivesIt : public ::testing::Test {
protected:
  void SetUp() override {
    // A first start: no window state stored, no program file written.
    RegDeleteTreeA(HKEY_CURRENT_USER, kWindowStateKey);
    fs::remove(ProgramFile());
    MovePointer(OnScreen(winamp_.MainWindow(), {100, 40}));
    StartAndShow();
  }

  // Init and Config, and the one window they show.
  void StartAndShow() {
    winamp_.Init();
    winamp_.Config();
    const std::vector<HWND> owned = winamp_.OwnedWindows();
    ASSERT_EQ(owned.size(), 1u) << "windows owned by Winamp's";
    host_ = owned.front();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(host_) != FALSE; }))
        << "Config shows no window";
    // Keys and the wheel go to the window with the keyboard focus: the shown window takes it.
    ASSERT_TRUE(PumpUntil([&] {
      const HWND focus = GetFocus();
      return GetForegroundWindow() == host_ && focus && (focus == host_ || IsChild(host_, focus));
    })) << "the shown window has no keyboard focus";
  }

  POINT At(POINT client) { return OnScreen(host_, client); }

  void ExpectScreen(const gfx::TBitmap32& expected, const std::string& what) {
    EXPECT_EQ(ScreenBecomes(host_, expected), "") << what;
  }

  // The audio against the response of the effect in the expected state; answers what was
  // measured.
  std::vector<std::complex<double>> ExpectSound(TExpectedState& expected, const std::string& what) {
    const auto measured = winamp_.Responses(kTones);
    const auto wanted = expected.Responses(kTones);
    EXPECT_EQ(measured.size(), wanted.size());
    for (std::size_t i = 0; i < measured.size() && i < wanted.size(); ++i)
      EXPECT_NEAR(std::abs(measured[i] - wanted[i]), 0, 1e-3 * std::abs(wanted[i]))
          << what << ": channel " << i / kTones.size() << " at " << kTones[i % kTones.size()]
          << " Hz, " << measured[i] << " instead of " << wanted[i];
    return measured;
  }

  // The host window holds one child window, and the editor's face lies under every point of
  // its client area.
  void ExpectOneEditorOverTheClientArea() {
    RECT client{};
    GetClientRect(host_, &client);
    EXPECT_EQ(client.right, kFaceWidth);
    EXPECT_EQ(client.bottom, kFaceHeight);
    const std::vector<os::WindowHandle> children = ChildWindows(host_);
    ASSERT_EQ(children.size(), 1u) << "child windows of the plug-in's window";
    const HWND face = WindowFromPoint(At({kFaceWidth / 2, kFaceHeight / 2}));
    ASSERT_TRUE(IsChild(host_, face));
    RECT faceClient{};
    GetClientRect(face, &faceClient);
    EXPECT_EQ(faceClient.right, kFaceWidth);
    EXPECT_EQ(faceClient.bottom, kFaceHeight);
    int misses = 0;
    for (const LONG y : GridOf(kFaceHeight))
      for (const LONG x : GridOf(kFaceWidth)) {
        const bool hit = WindowFromPoint(At({x, y})) == face &&
                         ChildWindowFromPoint(host_, {x, y}) == children.front();
        if (!hit && misses++ == 0) ADD_FAILURE() << "another window at (" << x << ", " << y << ")";
      }
    EXPECT_EQ(misses, 0) << "client points where the face is not the window there";
  }

  // Program 0 with one parameter changed and the read-out's text, on the screen and in the
  // audio; answers what was measured.
  std::vector<std::complex<double>> ExpectProgram0With(std::int32_t parameter, float value,
                                                       const std::string& readOut) {
    TExpectedState expected(0);
    expected.Set(parameter, value);
    expected.ReadOut(readOut);
    const std::string what = "the read-out \"" + readOut + "\"";
    ExpectScreen(expected.Picture(), what);
    return ExpectSound(expected, what);
  }

  // A left press and release at the client point, the pointer put there first.
  void ClickAt(POINT client) {
    MovePointer(At(client));
    Click(TButton::Left);
  }

  TOnlyTheTestsMouse onlyTheTestsMouse_; // before Winamp: the pointer is the test's from the start
  TWinampStandIn winamp_{BROVANE_LIBRARY};
  HWND host_ = nullptr;
};

TEST_F(ProductAsWinampDrivesIt, ConfigShowsOneEditorOverTheWholeWindowAtProgram0) {
  ExpectOneEditorOverTheClientArea();
  // The README's picture.
  ExpectScreen(ReadPngFile(PROGRAM_0_PICTURE), "program 0 at rest");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

TEST_F(ProductAsWinampDrivesIt, PointingAtAKnobWritesItsReadOut) {
  MovePointer(At(kLowPull));
  ExpectScreen(ReadPngFile(Picture("program-0-hover-low-pull.png")), "Low Pull pointed at");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

TEST_F(ProductAsWinampDrivesIt, DraggingAGainKnobTenPixelsUpRaisesItByOneDecibel) {
  MovePointer(At(kLowPull));
  PressButton(TButton::Left);
  ASSERT_TRUE(PumpUntil([] { return GetCapture() != nullptr; })) << "the press took no capture";
  MovePointer(At({kLowPull.x, kLowPull.y - 10}));
  ReleaseButton(TButton::Left);
  ASSERT_TRUE(PumpUntil([] { return GetCapture() == nullptr; })) << "the release kept the capture";
  // The release puts the pointer back on the knob's centre.
  const POINT centre = At(kLowPull);
  EXPECT_TRUE(PumpUntil([&] { return PointerIsAt(centre); })) << "the pointer is not on the knob";
  MovePointer(At({kLowPull.x + 1, kLowPull.y}));
  ExpectProgram0With(M::kLowPull, 1.0f, "Low Pull: 1 dB");
}

TEST_F(ProductAsWinampDrivesIt, OneWheelNotchOverAGainKnobTurnsItOneRun) {
  // A wheel run drags from where the face last saw the pointer: once it shows the knob's
  // read-out, that is the knob.
  MovePointer(At(kLowPull));
  ExpectScreen(ReadPngFile(Picture("program-0-hover-low-pull.png")), "Low Pull pointed at");
  TurnWheel(1);
  ExpectProgram0With(M::kLowPull, 0.1f, "Low Pull: 0.1 dB");
}

TEST_F(ProductAsWinampDrivesIt, APressOnThePhaseSwitchFlipsTheOutputsSign) {
  TExpectedState normal(0);
  const auto before = ExpectSound(normal, "phase normal");
  ClickAt(kPhaseSwitch);
  const auto after = ExpectProgram0With(M::kPhaseSwitch, 1, "Phase: inverted");
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    EXPECT_NEAR(std::abs(after[i] + before[i]), 0, 1e-3 * std::abs(before[i])) << i;
}

TEST_F(ProductAsWinampDrivesIt, ARightPressOnTheReadOutOpensThePresetMenuAndTheKeysPickAProgram) {
  MovePointer(At(kReadOut));
  {
    MenuChoice choice(13);
    PressButton(TButton::Right);
    ASSERT_TRUE(PumpUntil([&] { return !choice.Seen().empty(); })) << "no menu opened";
  }
  ReleaseButton(TButton::Right);
  // The README's picture.
  ExpectScreen(ReadPngFile(PROGRAM_13_PICTURE), "program 13 picked");
  TExpectedState expected(13);
  ExpectSound(expected, "program 13");
}

TEST_F(ProductAsWinampDrivesIt, APressInACornerShowsTheAboutScreenAndAPressBringsTheFaceBack) {
  ClickAt(kAboutCorner);
  // The about picture lies opaque under the credits, which cover only their own columns.
  const gfx::TBitmap32 about = ReadPngFile(ABOUT_PICTURE);
  EXPECT_EQ(ScreenColumnsBecome(host_, about, 0, kCreditsLeft), "") << "left of the credits";
  EXPECT_EQ(ScreenColumnsBecome(host_, about, kCreditsRight, kFaceWidth), "")
      << "right of the credits";
  Click(TButton::Left);
  // The corner's read-out was empty.
  ExpectScreen(ReadPngFile(Picture("program-0-empty-read-out.png")), "the face back");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

TEST_F(ProductAsWinampDrivesIt, ADoubleClickOnTheReadOutTypedKeysAndEnterRenameTheProgram) {
  MovePointer(At(kReadOut));
  const HWND face = WindowFromPoint(At(kReadOut));
  DoubleClick(TButton::Left);
  // The rename field opens over the read-out and takes the keys.
  ASSERT_TRUE(PumpUntil([&] {
    const HWND field = WindowFromPoint(At(kReadOut));
    return field != face && GetFocus() == field;
  })) << "no field with the focus opened over the read-out";
  for (const WORD key : {WORD{VK_SPACE}, WORD{'Z'}, WORD{'1'}, WORD{VK_RETURN}}) TypeKey(key);
  ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(At(kReadOut)) == face; }))
      << "Enter did not close the field";
  TExpectedState expected(0);
  expected.ReadOut("Default z1");
  ExpectScreen(expected.Picture(), "the new name on the read-out");
  ExpectSound(expected, "program 0");

  winamp_.Quit();
  std::ifstream in(ProgramFile(), std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  ASSERT_EQ(bytes.size(), 124u) << ProgramFile();
  std::string name = "Default z1";
  name.resize(28, '\0');
  EXPECT_EQ(std::string(bytes.begin() + 28, bytes.begin() + 56), name);
}

TEST_F(ProductAsWinampDrivesIt, ClosingTheWindowHidesItAndConfigShowsItAgainWhole) {
  const gfx::TBitmap32 program0 = ReadPngFile(PROGRAM_0_PICTURE);
  ExpectScreen(program0, "program 0 at rest");
  // The close box: at the right end of the caption, as high as the caption.
  RECT window{};
  GetWindowRect(host_, &window);
  const POINT origin = At({0, 0});
  const LONG frame = origin.x - window.left;
  const LONG caption = origin.y - window.top - frame;
  MovePointer({window.right - frame - caption / 2, window.top + frame + caption / 2});
  Click(TButton::Left);
  ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(host_); })) << "the close box hid nothing";
  winamp_.Config();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(host_) != FALSE; }))
      << "Config showed nothing";
  EXPECT_EQ(winamp_.OwnedWindows(), std::vector<HWND>{host_});
  ExpectOneEditorOverTheClientArea();
  ExpectScreen(program0, "shown again");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

TEST_F(ProductAsWinampDrivesIt, QuitInitAndConfigMakeAFreshWindowWithOneEditorAtProgram0) {
  ClickAt(kPhaseSwitch); // a change that the next run must not inherit
  TExpectedState inverted(0);
  inverted.Set(M::kPhaseSwitch, 1);
  inverted.ReadOut("Phase: inverted");
  ExpectScreen(inverted.Picture(), "phase switched");
  MovePointer(OnScreen(winamp_.MainWindow(), {100, 40}));
  winamp_.Quit();
  EXPECT_TRUE(winamp_.OwnedWindows().empty()) << "Quit left a window";

  StartAndShow();
  ExpectOneEditorOverTheClientArea();
  ExpectScreen(ReadPngFile(PROGRAM_0_PICTURE), "program 0 at rest");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

} // namespace
