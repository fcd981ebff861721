// The shipped library as Winamp drives it: loaded through its exported header, Init and
// Config on the thread that owns the windows, audio through ModifySamples on an output
// thread, and a user's input at screen positions of the plug-in's window. Each case checks
// what the screen shows and what the audio becomes.

#include "ChildWindows.h"
#include "ExpectedState.h"
#include "FacePoints.h"
#include "MenuChoice.h"
#include "PngFile.h"
#include "UserAtTheScreen.h"
#include "WaitFor.h"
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
using namespace face_points;

constexpr char kWindowStateKey[] = "Software\\MurkwellTibbolo\\Brovane\\WinAmp";
constexpr int kFaceWidth = 653, kFaceHeight = 262;
// A point of Winamp's own window.
constexpr POINT kOnWinamp{100, 40};
// In the open rename field (198 to 335 wide), right of any name that the walks type.
constexpr vcl::TPoint kFieldRightOfTheText{320, 98};
// Where the name "Default" stands in the open field: 39 pixels wide, from 258 - 39 / 2 = 239
// on; "Def" is 17 pixels wide.
constexpr vcl::TPoint kInDefaultAfterDef{239 + 17, 98};
// The about picture's columns that the credits never cover (drawn from x = 28, 272 wide).
constexpr int kCreditsLeft = 28, kCreditsRight = 300;
// A low, a middle and a high tone, whole periods of each in a second. At 5 Hz the low shelves
// (at 20 Hz in program 0) have reached their depth, the gain they are set to, to within
// 0.02 dB.
constexpr std::array<double, 3> kTones{5, 1000, 6000};
constexpr std::size_t kLowTone = 0;

std::string Picture(const char* name) {
  return std::string(PICTURES_DIR) + "/" + name;
}

// Every 20th pixel and the last.
std::vector<std::int32_t> GridOf(std::int32_t size) {
  std::vector<std::int32_t> grid;
  for (std::int32_t v = 0; v < size; v += 20) grid.push_back(v);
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
    MovePointer(OnScreen(winamp_.MainWindow(), kOnWinamp));
    StartAndShow();
  }

  // Init and Config, and the one window they show.
  void StartAndShow() {
    winamp_.Init();
    winamp_.Config();
    const std::vector<HWND> owned = winamp_.OwnedWindows();
    ASSERT_EQ(owned.size(), 1u) << "windows owned by Winamp's";
    host_ = owned.front();
    ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(host_) != FALSE; }, "Config to show it"));
    // Keys and the wheel go to the window with the keyboard focus: the shown window takes it.
    ASSERT_TRUE(PumpUntil(
        [&] {
          const HWND focus = GetFocus();
          return GetForegroundWindow() == host_ && focus &&
                 (focus == host_ || IsChild(host_, focus));
        },
        "the shown window to take the keyboard focus"));
  }

  POINT At(vcl::TPoint client) { return OnScreen(host_, {client.X, client.Y}); }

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
    for (const std::int32_t y : GridOf(kFaceHeight))
      for (const std::int32_t x : GridOf(kFaceWidth)) {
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
  void ClickAt(vcl::TPoint client) {
    MovePointer(At(client));
    Click(TButton::Left);
  }

  // The face under the read-out, and the field that a double-click there opens with the
  // keyboard focus.
  struct TRenameField {
    HWND face;
    HWND field;
  };
  TRenameField OpenRenameField() {
    MovePointer(At(kLcd));
    TRenameField opened{WindowFromPoint(At(kLcd)), nullptr};
    DoubleClick(TButton::Left);
    EXPECT_TRUE(PumpUntil(
        [&] {
          opened.field = WindowFromPoint(At(kLcd));
          return opened.field != opened.face && GetFocus() == opened.field;
        },
        "a field with the keyboard focus over the read-out"));
    return opened;
  }

  // The letters as the keyboard types them, in lower case.
  static void TypeLetters(const std::string& upperCase) {
    for (const char c : upperCase) TypeKey(static_cast<WORD>(c));
  }

  static ::testing::AssertionResult HasTheKeys(HWND field) {
    return PumpUntil([&] { return GetFocus() == field; }, "the field to have the keyboard focus");
  }

  // Enter closes the field and names the program; the read-out shows the name, and a right
  // press on the read-out opens the preset menu again.
  void ExpectEnterRenamesTo(const TRenameField& opened, const std::string& name) {
    TypeKey(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(At(kLcd)) == opened.face; },
                          "Enter to close the field"));
    TExpectedState expected(0);
    expected.ReadOut(name);
    ExpectScreen(expected.Picture(), "the new name on the read-out");
    MovePointer(At(kLcd));
    {
      MenuChoice dismissed(-1);
      PressButton(TButton::Right);
      EXPECT_TRUE(PumpUntil([&] { return !dismissed.Seen().empty(); }, "the preset menu"));
    }
    ReleaseButton(TButton::Right);
    EXPECT_EQ(ProgramNameWrittenAtQuit(), NameField(name));
  }

  // The program file's name field (28 bytes, the name and zeros), as Quit writes it.
  std::string ProgramNameWrittenAtQuit() {
    winamp_.Quit();
    std::ifstream in(ProgramFile(), std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    if (bytes.size() != 124u) return "a program file of " + std::to_string(bytes.size()) + " bytes";
    return {bytes.begin() + 28, bytes.begin() + 56};
  }
  static std::string NameField(std::string name) {
    name.resize(28, '\0');
    return name;
  }

  // The window's close box: at the right end of the caption, as high as the caption.
  void ClickTheCloseBox() {
    RECT window{};
    GetWindowRect(host_, &window);
    const POINT origin = At({0, 0});
    const LONG frame = origin.x - window.left;
    const LONG caption = origin.y - window.top - frame;
    MovePointer({window.right - frame - caption / 2, window.top + frame + caption / 2});
    Click(TButton::Left);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindowVisible(host_); }, "the close box to hide it"));
  }

  TNoStrayPointerMoves noStrayMoves_; // before Winamp: no stray move reaches its windows
  TWinampStandIn winamp_{BROVANE_LIBRARY};
  HWND host_ = nullptr;
};

// The low shelves' gain at the low tone, in decibels, from one measurement to the next, on
// both channels.
void ExpectLowToneChangedBy(const std::vector<std::complex<double>>& before,
                            const std::vector<std::complex<double>>& after, double decibels) {
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t channel = 0; channel < 2; ++channel) {
    const std::size_t i = channel * kTones.size() + kLowTone;
    EXPECT_NEAR(20 * std::log10(std::abs(after[i]) / std::abs(before[i])), decibels, 0.05)
        << "channel " << channel << " at " << kTones[kLowTone] << " Hz";
  }
}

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
  TExpectedState normal(0);
  const auto before = ExpectSound(normal, "program 0");
  MovePointer(At(kLowPull));
  PressButton(TButton::Left);
  ASSERT_TRUE(PumpUntil([] { return GetCapture() != nullptr; }, "the press to take the capture"));
  MovePointer(At({kLowPull.X, kLowPull.Y - 10}));
  ReleaseButton(TButton::Left);
  ASSERT_TRUE(PumpUntil([] { return GetCapture() == nullptr; }, "the release to end the capture"));
  // The release puts the pointer back on the knob's centre, where the face sees it: it shows
  // the knob's hover text.
  const POINT centre = At(kLowPull);
  EXPECT_TRUE(PumpUntil([&] { return PointerIsAt(centre); }, "the pointer on the knob"));
  const auto after = ExpectProgram0With(M::kLowPull, 1.0f, "Low Pull: 1 dB");
  // Low Pull cuts the low shelf by the decibels that it is set to.
  ExpectLowToneChangedBy(before, after, -1.0);
}

TEST_F(ProductAsWinampDrivesIt, OneWheelNotchOverAGainKnobTurnsItOneRun) {
  TExpectedState normal(0);
  const auto before = ExpectSound(normal, "program 0");
  // A wheel run drags from where the face last saw the pointer: once it shows the knob's
  // read-out, that is the knob.
  MovePointer(At(kLowPull));
  ExpectScreen(ReadPngFile(Picture("program-0-hover-low-pull.png")), "Low Pull pointed at");
  TurnWheel(1);
  const auto after = ExpectProgram0With(M::kLowPull, 0.1f, "Low Pull: 0.1 dB");
  ExpectLowToneChangedBy(before, after, -0.1);
}

TEST_F(ProductAsWinampDrivesIt, APressOnThePhaseSwitchFlipsTheOutputsSign) {
  TExpectedState normal(0);
  const auto before = ExpectSound(normal, "phase normal");
  ClickAt(kPhase);
  const auto after = ExpectProgram0With(M::kPhaseSwitch, 1, "Phase: inverted");
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    EXPECT_NEAR(std::abs(after[i] + before[i]), 0, 1e-3 * std::abs(before[i])) << i;
}

TEST_F(ProductAsWinampDrivesIt, ARightPressOnTheReadOutOpensThePresetMenuAndTheKeysPickAProgram) {
  MovePointer(At(kLcd));
  {
    MenuChoice choice(13);
    PressButton(TButton::Right);
    ASSERT_TRUE(PumpUntil([&] { return !choice.Seen().empty(); }, "the preset menu"));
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
  const TRenameField opened = OpenRenameField();
  for (const WORD key : {WORD{VK_SPACE}, WORD{'Z'}, WORD{'1'}}) TypeKey(key);
  TypeKey(VK_RETURN);
  ASSERT_TRUE(PumpUntil([&] { return WindowFromPoint(At(kLcd)) == opened.face; },
                        "Enter to close the field"));
  TExpectedState expected(0);
  expected.ReadOut("Default z1");
  ExpectScreen(expected.Picture(), "the new name on the read-out");
  ExpectSound(expected, "program 0");
  EXPECT_EQ(ProgramNameWrittenAtQuit(), NameField("Default z1"));
}

// The field keeps the keys while the user works in Winamp's window and comes back.
TEST_F(ProductAsWinampDrivesIt, KeysTypedAfterAClickInWinampAndOneBackInTheFieldRenameTheProgram) {
  const TRenameField opened = OpenRenameField();
  TypeLetters("QQ");
  MovePointer(OnScreen(winamp_.MainWindow(), kOnWinamp));
  Click(TButton::Left);
  ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == winamp_.MainWindow(); },
                        "Winamp's window in front"));
  ClickAt(kFieldRightOfTheText);
  ASSERT_TRUE(HasTheKeys(opened.field));
  TypeLetters("YY");
  ExpectEnterRenamesTo(opened, "Defaultqqyy");
}

// The field keeps the keys while its window is closed and shown again.
TEST_F(ProductAsWinampDrivesIt, KeysTypedAfterClosingTheWindowAndConfigRenameTheProgram) {
  const TRenameField opened = OpenRenameField();
  TypeLetters("QQ");
  ClickTheCloseBox();
  winamp_.Config();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(host_) != FALSE; }, "Config to show it"));
  ASSERT_TRUE(HasTheKeys(opened.field));
  TypeLetters("ZZ");
  ExpectEnterRenamesTo(opened, "Defaultqqzz");
}

TEST_F(ProductAsWinampDrivesIt, APressInTheOpenFieldsTextPutsTheTypedKeysThere) {
  const TRenameField opened = OpenRenameField();
  ClickAt(kInDefaultAfterDef);
  ASSERT_TRUE(HasTheKeys(opened.field));
  TypeLetters("ZZ");
  ExpectEnterRenamesTo(opened, "Defzzault");
}

TEST_F(ProductAsWinampDrivesIt, ClosingTheWindowHidesItAndConfigShowsItAgainWhole) {
  const gfx::TBitmap32 program0 = ReadPngFile(PROGRAM_0_PICTURE);
  ExpectScreen(program0, "program 0 at rest");
  ClickTheCloseBox();
  winamp_.Config();
  ASSERT_TRUE(PumpUntil([&] { return IsWindowVisible(host_) != FALSE; }, "Config to show it"));
  EXPECT_EQ(winamp_.OwnedWindows(), std::vector<HWND>{host_});
  ExpectOneEditorOverTheClientArea();
  ExpectScreen(program0, "shown again");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

TEST_F(ProductAsWinampDrivesIt, QuitInitAndConfigMakeAFreshWindowWithOneEditorAtProgram0) {
  ClickAt(kPhase); // a change that the next run must not inherit
  TExpectedState inverted(0);
  inverted.Set(M::kPhaseSwitch, 1);
  inverted.ReadOut("Phase: inverted");
  ExpectScreen(inverted.Picture(), "phase switched");
  MovePointer(OnScreen(winamp_.MainWindow(), kOnWinamp));
  winamp_.Quit();
  EXPECT_TRUE(winamp_.OwnedWindows().empty()) << "Quit left a window";

  StartAndShow();
  ExpectOneEditorOverTheClientArea();
  ExpectScreen(ReadPngFile(PROGRAM_0_PICTURE), "program 0 at rest");
  TExpectedState expected(0);
  ExpectSound(expected, "program 0");
}

} // namespace
