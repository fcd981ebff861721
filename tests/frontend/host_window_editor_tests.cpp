// The host window with the effect's editor in its panel, and how the window looks.

#include "ChildWindows.h"
#include "FrontendTest.h"

#include "dsp/BrovaneDMEditor.h"
#include "platform/os/icon_file.h"
#include "platform/os/window.h"
#include "platform/resources/resource.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include "platform/os/headless/window_appearance.h"
#endif

namespace {

constexpr vcl::TColor kGray = 0x808080;
constexpr vcl::TColor kWhite = 0xFFFFFF;
constexpr vcl::TColor kPanelText = 3945766;

// The effect's editor as far as the host window sees it: a borderless form of the editor's size.
class TStandInEditor : public vcl::TCustomForm {
public:
  TStandInEditor() : vcl::TCustomForm(nullptr) {
    // Without a border the outer size equals the client size, so the window bounds checked later
    // are exactly 653 by 262.
    BorderStyle = vcl::TFormBorderStyle::bsNone;
    ClientWidth = 653;
    ClientHeight = 262;
    Shown = this;
  }
  ~TStandInEditor() override { Shown = nullptr; }

  // Set by the constructor and cleared by the destructor, so a test can tell whether the editor
  // exists without owning it.
  static inline TStandInEditor* Shown = nullptr;
};

// The form is handed over to the caller; nothing here frees it, and the first test checks that
// Quit does.
vcl::TCustomForm* NewStandInEditor(TBrovaneDataModule&) {
  return new TStandInEditor;
}

class HostWindowEditor : public FrontendTest {
protected:
  void SetUp() override {
    // The factory has to be known before Init, which is when the effect's editor is created.
    RegisterBrovaneEditorFactory(&NewStandInEditor);
    FrontendTest::SetUp();
  }
  void TearDown() override {
    // Quit runs in here, with the factory still registered. Removing it afterwards lets the plain
    // FrontendTest cases, which expect no editor, start without one.
    FrontendTest::TearDown();
    RegisterBrovaneEditorFactory(nullptr);
  }
};

TEST_F(HostWindowEditor, TheEditorFillsThePanelAndSizesTheWindow) {
  Init();
  ASSERT_NE(TStandInEditor::Shown, nullptr);
  const os::WindowHandle editor = TStandInEditor::Shown->Handle();
  vcl::TPanel& panel = *Window()->PnGUI();
  EXPECT_TRUE(Slot().EditVisible());
  // The nesting is window, panel, editor, with exactly one child at each level.
  EXPECT_EQ(ChildWindows(Window()->Handle()), std::vector<os::WindowHandle>{panel.Handle()});
  EXPECT_EQ(ChildWindows(panel.Handle()), std::vector<os::WindowHandle>{editor});
  EXPECT_EQ(os::WindowParent(editor), panel.Handle());
  EXPECT_TRUE(os::IsWindowShown(editor));
  const os::WindowRect bounds = os::WindowBounds(editor);
  EXPECT_EQ(bounds.left, 0);
  EXPECT_EQ(bounds.top, 0);
  EXPECT_EQ(bounds.width, 653);
  EXPECT_EQ(bounds.height, 262);
  // The size spreads outwards from the editor: panel and window must both take on its 653 by 262
  // as their client area.
  const os::WindowSize client = os::ClientSize(Window()->Handle());
  EXPECT_EQ(client.width, 653);
  EXPECT_EQ(client.height, 262);
  EXPECT_EQ(os::ClientSize(panel.Handle()).width, 653);
  EXPECT_EQ(os::ClientSize(panel.Handle()).height, 262);
  EXPECT_TRUE(exceptions_.empty());

  // Called here so that the editor's end can be checked; the Quit in TearDown then finds no window
  // and does nothing.
  Quit();
  EXPECT_EQ(TStandInEditor::Shown, nullptr) << "the editor is freed with the effect";
}

// Until an editor registers its factory the effect hands over no form.
TEST_F(FrontendTest, WithoutAnEditorFormTheWindowKeepsTheDescriptionsSize) {
  Init();
  EXPECT_FALSE(Slot().EditVisible());
  const os::WindowSize client = os::ClientSize(Window()->Handle());
  // With no editor to take a size from, the client area stays at 426 by 208 instead of growing to
  // 653 by 262.
  EXPECT_EQ(client.width, 426);
  EXPECT_EQ(client.height, 208);
  EXPECT_TRUE(exceptions_.empty());
}

TEST_F(HostWindowEditor, TheWindowShowsTheDescriptionsLook) {
  Init();
  TFmWinAmpVST& window = *Window();
  vcl::TPanel& panel = *window.PnGUI();
  EXPECT_EQ(window.Color, kGray);
  EXPECT_EQ(window.Font().Name(), "Verdana");
  EXPECT_EQ(window.Font().Color(), kWhite);
  EXPECT_TRUE(window.ShowHint);
  EXPECT_FALSE(window.Scaled);
  EXPECT_EQ(window.BorderIcons, vcl::TBorderIcons{vcl::TBorderIcon::biSystemMenu});
  EXPECT_EQ(vcl::ControlColor(panel), kGray);
  EXPECT_EQ(panel.ColorHighLight, 4079166);
  EXPECT_TRUE(panel.UseDockManager);

  // Labels on the panel draw and measure in the panel's own font.
  vcl::TLabel* label = vcl::Create<vcl::TLabel>(&panel);
  // The label gets no font of its own, so what is read below must come from its parent.
  label->Parent = &panel;
  label->Caption = "Gain:";
  const os::FontDescription font = vcl::SystemFont(vcl::ControlFont(*label));
  EXPECT_EQ(font.name, "Verdana");
  // A negative height gives the character height without internal leading, here 11 pixels.
  EXPECT_EQ(font.height, -11);
  // The colour tells whose font it is: window and panel both use Verdana, but the window's text is
  // white.
  EXPECT_EQ(font.color, kPanelText);
  EXPECT_EQ(label->TextWidth("Gain:"), os::TextExtent(font, "Gain:").width);

#if defined(_WIN32)
  const auto hwnd = static_cast<HWND>(window.Handle());
  // Windows answers with handles, so this branch can only show that an icon and a font are set;
  // the headless branch compares their properties.
  EXPECT_NE(SendMessageA(hwnd, WM_GETICON, ICON_SMALL, 0), 0);
  EXPECT_NE(SendMessageA(static_cast<HWND>(label->Handle()), WM_GETFONT, 0, 0), 0);
#else
  const os::headless::WindowAppearance look = os::headless::AppearanceOf(window.Handle());
  EXPECT_EQ(look.color, kGray);
  // Stops the test here if there is no icon, because the next line dereferences it.
  ASSERT_TRUE(look.icon.has_value());
  EXPECT_EQ(look.icon->width, 16);
  EXPECT_EQ(os::headless::AppearanceOf(panel.Handle()).color, kGray);
  EXPECT_EQ(os::headless::AppearanceOf(label->Handle()).font, font);
#endif
  // Freed while its panel still exists, since the window goes only with the Quit in TearDown.
  vcl::Free(label);
}

TEST(HostIcon, IsASixteenColourIconOfSixteenPixels) {
  const auto file = res::FindResourceData("HOSTICON", res::kRawData);
  ASSERT_TRUE(file.has_value());
  const std::optional<os::IconImage> image = os::FirstIconImage(*file);
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 16);
  EXPECT_EQ(image->height, 16);
  EXPECT_EQ(image->colors, 16);
  EXPECT_EQ(image->bitsPerPixel, 4);
  // Header, 16 palette entries, 4-bit colours and the 1-bit mask with rows of 32 bits.
  EXPECT_EQ(image->bytes.size(), 40u + 16 * 4 + 16 * 8 + 16 * 4);
}

} // namespace
