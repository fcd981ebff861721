// Init, Config and Quit with the real effect: the window state across runs and the program file.

#include "FrontendTest.h"
#include "GainEffect.h"

#include "framework/DVSTOpcodes.h"

#ifndef _WIN32
#include "platform/os/headless/window.h"
#endif

#include "dsp/BrovaneDM.h"

namespace {

// No stored state is set up here, so the window stays hidden although the effect is already
// switched on in the slot.
TEST_F(FrontendTest, InitAttachesTheEffectInAHiddenWindow) {
  Init();
  ASSERT_NE(Window(), nullptr);
  // The module holds the address of the global pointer variable, not of the window itself, so it
  // stays usable after Quit has set the pointer to null.
  EXPECT_EQ(Module().userData, &FmWinAmpVST);
  EXPECT_TRUE(Slot().Active());
  EXPECT_EQ(Slot().uID(), "Brov");
  EXPECT_EQ(Slot().numInputs(), 2);
  EXPECT_EQ(Window()->GetCaption(), "Murkwell Tibbolo - Brovane");
  EXPECT_FALSE(Window()->Visible);
  // The effect names no editor rectangle yet: the description's size stays.
  EXPECT_EQ(Window()->ClientWidth, 426);
  EXPECT_EQ(Window()->ClientHeight, 208);
  EXPECT_EQ(Window()->VstHost()->VstVersion(), 2400);
  EXPECT_FALSE(Window()->Timer().Enabled);
  EXPECT_TRUE(exceptions_.empty());
}

TEST_F(FrontendTest, ConfigShowsTheWindowAndASecondInitShowsItAgain) {
  Init();
  TFmWinAmpVST* window = Window();
  Config();
  EXPECT_TRUE(window->Visible);
  window->Hide();
  Init();
  // The same pointer comes back: a second Init reuses the window and switches nothing off.
  EXPECT_EQ(Window(), window);
  EXPECT_TRUE(window->Visible);
  EXPECT_TRUE(Slot().Active());
}

TEST_F(FrontendTest, RestoresTheStoredVisibilityAndPosition) {
  StoreWindowState(true, 100, 200);
  Init();
  EXPECT_TRUE(Window()->Visible);
  EXPECT_EQ(Window()->Left, 100);
  EXPECT_EQ(Window()->Top, 200);
}

TEST_F(FrontendTest, StoredHiddenItStaysHiddenAndConfigShowsItWhereItWas) {
  StoreWindowState(false, 100, 200);
  Init();
  EXPECT_FALSE(Window()->Visible);
  EXPECT_TRUE(Slot().Active());
  Config();
  EXPECT_TRUE(Window()->Visible);
  EXPECT_EQ(Window()->Left, 100);
  EXPECT_EQ(Window()->Top, 200);
}

TEST_F(FrontendTest, WithoutAStoredPlaceConfigShowsItCentred) {
  Init();
  Config();
  const os::WindowSize screen = os::ScreenSize();
  // The outer width counts here, not the client width. On a screen 1024 pixels wide, a window of
  // 434 pixels would stand at (1024 - 434) / 2 = 295.
  EXPECT_EQ(Window()->Left, (screen.width - Window()->Width) / 2);
  EXPECT_EQ(Window()->Top, (screen.height - Window()->Height) / 2);
}

TEST_F(FrontendTest, AStoredValueOfTheWrongTypeLeavesTheOthersInForce) {
  const struct {
    const char* badValue;
    bool visible;
    // An empty optional means that the place is not known beforehand, because the bad value could
    // not be restored.
    std::optional<std::int32_t> left, top; // restored by Init, written back by Quit
  } cases[] = {
      {"Visible", false, 100, 200},
      {"Left", true, std::nullopt, 200},
      {"Top", true, 100, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.badValue);
    // Writes three good values first, so that the text stored next spoils exactly one of them.
    StoreWindowState(true, 100, 200);
    StoreWindowText(c.badValue, "yes");
    Init();
    EXPECT_EQ(Window()->Visible, c.visible);
    // With no expected value the window's own place is the fallback, so the comparison holds by
    // itself. With 100 it is a real check.
    EXPECT_EQ(c.left.value_or(Window()->Left), Window()->Left);
    EXPECT_EQ(c.top.value_or(Window()->Top), Window()->Top);
    Quit();
    EXPECT_EQ(StoredValue("Visible"), c.visible ? 1 : 0);
    // The argument of value_or is evaluated in every case, so Quit must have stored a number here
    // even where the text "yes" stood before.
    EXPECT_EQ(c.left.value_or(*StoredValue("Left")), StoredValue("Left"));
    EXPECT_EQ(c.top.value_or(*StoredValue("Top")), StoredValue("Top"));
    EXPECT_TRUE(exceptions_.empty());
  }
}

TEST_F(FrontendTest, QuitStoresTheStateWritesTheProgramAndReleasesEverything) {
  Init();
  Window()->Left = 40;
  Window()->Top = 60;
  Quit();
  EXPECT_EQ(StoredValue("Visible"), 0);
  EXPECT_EQ(StoredValue("Left"), 40);
  EXPECT_EQ(StoredValue("Top"), 60);
  EXPECT_TRUE(std::filesystem::exists(ProgramFile()));
  EXPECT_GT(std::filesystem::file_size(ProgramFile()), 56u);
  EXPECT_EQ(FmWinAmpVST.load(), nullptr);
  EXPECT_EQ(Window(), nullptr);
  Config(); // finds no window
  EXPECT_TRUE(exceptions_.empty());
}

TEST_F(FrontendTest, QuitSwitchesTheEffectOffEvenWhenTheProgramFileCannotBeWritten) {
  std::filesystem::create_directory(ProgramFile()); // in the way of the file
  Init();
  // The gain effect takes the place of the real one because it counts opcodes, which shows that
  // effClose still arrives after the failed write.
  TGainEffect gain;
  ReplaceEffect(gain.Effect());
  Quit();
  EXPECT_EQ(gain.CountOf(effClose), 1);
  EXPECT_EQ(FmWinAmpVST.load(), nullptr);
  EXPECT_EQ(StoredValue("Visible"), 0);
  // The failed write is reported once and does not keep Quit from storing the window state.
  EXPECT_EQ(exceptions_.size(), 1u);
  std::filesystem::remove(ProgramFile());
}

TEST_F(FrontendTest, ASecondRunBuildsEverythingAnewFromWhatTheFirstStored) {
  Init();
  // Without this the first run would store the window as hidden, and the second would not show it.
  Window()->Show();
  Window()->Left = 100;
  Window()->Top = 200;
  Quit();
  Init();
  ASSERT_NE(Window(), nullptr);
  EXPECT_TRUE(Slot().Active());
  EXPECT_TRUE(Window()->Visible);
  EXPECT_EQ(Window()->Left, 100);
  EXPECT_EQ(Window()->Top, 200);
}

#ifndef _WIN32
TEST_F(FrontendTest, WindowIsOwnedByWinampsWindow) {
  const vcl::TOwnedPtr<vcl::TCustomForm> winamp(vcl::Create<vcl::TCustomForm>(nullptr));
  Module().hwndParent = winamp->Handle();
  Init();
  const auto state = os::headless::FindWindowState(Window()->Handle());
  ASSERT_TRUE(state);
  // Owned is not the same as child: the window keeps a parent handle but is no child window.
  EXPECT_FALSE(state->child);
  EXPECT_EQ(state->parent, winamp->Handle());
  // Quit comes before the end of the scope, where the owner window is freed, and the module's
  // handle is cleared so that it does not outlast that window.
  Quit();
  Module().hwndParent = nullptr;
}
#endif

} // namespace
