/*
 * Covers the slot's editors from opening to clean-up: the plug-in's own editor, and the two
 * built-in ones made of controls on a host panel. A test switches the slot on, shows an editor on
 * the panel, and then either plays the user on the controls' window handles or takes something
 * away. User moves run through the controls' change handlers into the slot and end as setParameter
 * entries in the effect's journal. Since those controls call back into the slot, the later tests
 * free slot, host control or single controls in different orders and check that nothing is left
 * that still points at the slot.
 */
#include "HostTest.h"
#include "UserGestures.h"

#include "framework/DVSTOpcodes.h"
#include "platform/os/system_control.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/StdControls.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include "platform/os/headless/window.h"
#endif

#include <algorithm>
#include <cctype>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using Opcodes = std::vector<std::int32_t>;
using Journal = std::vector<std::string>;

// Window class names are compared in lower case, so their spelling may differ in case. The
// character goes through unsigned char because tolower is undefined for negative values.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// A slot driving the recording effect, and a host window whose client-aligned panel of
// 426 x 208 pixels hosts the editors.
class SlotEditor : public THostTest {
protected:
  SlotEditor() : Window(vcl::Create<vcl::TCustomForm>(nullptr)) {
    // Without a border the client area is the whole window, and the panel fills it. The widths
    // expected below are worked out from these 426 pixels.
    Window->BorderStyle = vcl::TFormBorderStyle::bsNone;
    Window->ClientWidth = 426;
    Window->ClientHeight = 208;
    Panel = vcl::Create<vcl::TPanel>(Window.get());
    Panel->Parent = Window.get();
    Panel->Align = vcl::TAlign::alClient;
    Window->Show();
    // Three names for three parameters. They are set before the slot is switched on, and a test
    // may still change them before it shows the editor.
    Plugin.ParamNames = {"Gain", "Frequency", "Q"};
    Plugin.Texts[effGetParamDisplay] = "0.25";
    Plugin.Texts[effGetParamLabel] = "dB";
    // Notes the control that each notification names: the panel for a built-in editor, null for
    // the plug-in's own.
    Slot().OnShowEdit = [this](vcl::TObject* Sender, vcl::TWinControl* Form) {
      EXPECT_EQ(Sender, &Slot());
      ShownOn.push_back(Form);
    };
    Slot().OnCloseEdit = [this](vcl::TObject*) { ++Closes; };
  }

  // The slot goes first: a built-in editor still shown is taken down from the live panel.
  ~SlotEditor() override { Host.reset(); }

  void OpenWithEditor() {
    // This bit makes ShowEdit ask the plug-in for its editor instead of building one from
    // controls.
    Plugin.Record.flags |= 1; // effFlagsHasEditor
    Open();
  }

  template <class T>
  T* Control(const std::string& name) const {
    // Gives null both when no component has the name and when it is of another type. Tests use
    // this to check that a control is gone or was never made.
    return dynamic_cast<T*>(Panel->FindComponent(name));
  }

  Journal ParameterChanges() const {
    Journal changes;
    // Reads such as getParameter are left out, so the result holds only what the editor wrote, in
    // the order it was written.
    for (const std::string& entry : Plugin.Journal)
      if (entry.starts_with("setParameter")) changes.push_back(entry);
    return changes;
  }

  // Would be destroyed before the base class's members, which is why the destructor resets Host by
  // hand.
  vcl::TOwnedPtr<vcl::TCustomForm> Window;
  vcl::TPanel* Panel; // owned by the window
  std::vector<vcl::TWinControl*> ShownOn;
  int Closes = 0;
};

TEST_F(SlotEditor, APlugInsOwnEditorOpensInTheHostControlsWindow) {
  OpenWithEditor();
  Plugin.Answers[effEditOpen] = 1;
  Slot().ShowEdit(*Panel);
  // A successful open is followed at once by one idle call.
  EXPECT_EQ(Plugin.Opcodes(), (Opcodes{effEditOpen, effEditIdle}));
  EXPECT_EQ(Plugin.LastCallOf(effEditOpen)->ptr, Panel->Handle());
  EXPECT_TRUE(Slot().EditVisible());
  EXPECT_EQ(ShownOn, std::vector<vcl::TWinControl*>{nullptr});

  // A second ShowEdit sends nothing to the plug-in, as its editor is already open, but the handler
  // is told again.
  Plugin.Clear();
  Slot().ShowEdit(*Panel);
  EXPECT_TRUE(Plugin.Calls.empty());
  EXPECT_EQ(ShownOn.size(), 2u);

  Slot().CloseEdit();
  // The second close likewise sends no further effEditClose, yet OnCloseEdit runs both times.
  Slot().CloseEdit();
  EXPECT_EQ(Plugin.Opcodes(), (Opcodes{effEditClose}));
  EXPECT_FALSE(Slot().EditVisible());
  EXPECT_EQ(Closes, 2);
}

struct TRefusedOpenCase {
  const char* name;
  // A plain function pointer, so the cases can only use lambdas that capture nothing.
  void (*arrange)(TRecordingEffect& plugin);
};

class RefusedEditorOpen : public SlotEditor,
                          public ::testing::WithParamInterface<TRefusedOpenCase> {};

// Whatever the plug-in does with the request, the slot stays closed and nothing escapes.
TEST_P(RefusedEditorOpen, LeavesTheSlotClosed) {
  OpenWithEditor();
  // Arranged after the slot has been switched on, so that only the editor calls meet the refusal.
  GetParam().arrange(Plugin);
  EXPECT_NO_THROW(Slot().ShowEdit(*Panel));
  EXPECT_FALSE(Slot().EditVisible());
  // The idle call that follows a successful open must not be sent after a refused one.
  EXPECT_EQ(Plugin.CountOf(effEditIdle), 0);
  EXPECT_NO_THROW(Slot().CloseEdit());
  EXPECT_EQ(Plugin.CountOf(effEditClose), 0);
  EXPECT_FALSE(Slot().EditVisible());
}

const TRefusedOpenCase kRefusedOpens[] = {
    {"AnswersZero", [](TRecordingEffect&) {}},
    {"AnswersNegative", [](TRecordingEffect& p) { p.Answers[effEditOpen] = -1; }},
    {"Raises", [](TRecordingEffect& p) { p.RaisesOn = effEditOpen; }},
    {"HasNoDispatcher", [](TRecordingEffect& p) { p.Record.dispatcher = nullptr; }},
};

// The names end up in the test names, so they must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedEditorOpen, ::testing::ValuesIn(kRefusedOpens),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(SlotEditor, WithoutAnEffectRecordNothingHappens) {
  Slot().Effect = nullptr;
  Slot().ShowEdit(*Panel);
  Slot().CloseEdit();
  // Without a record even the handlers stay silent, unlike a close with a record attached but no
  // editor shown, which still reports.
  EXPECT_TRUE(ShownOn.empty());
  EXPECT_EQ(Closes, 0);
  EXPECT_EQ(Panel->ComponentCount(), 0);
}

TEST_F(SlotEditor, ClosingWithNoEditorShownStillTells) {
  Open();
  Slot().CloseEdit();
  EXPECT_EQ(Closes, 1);
  EXPECT_FALSE(Slot().EditVisible());
  EXPECT_TRUE(Plugin.Calls.empty());
}

class OldStyleEditor : public SlotEditor {
protected:
  void SetUp() override {
    // The first value puts the track bar at 60, since the bar counts in hundredths.
    Plugin.Parameters = {0.6f, 0.5f, 1.0f};
    Open();
    Slot().ShowEdit(*Panel);
    // The controls exist only after ShowEdit and are found by the names the slot gives them.
    Box = Control<vcl::TComboBox>("ParamBox");
    Bar = Control<vcl::TTrackBar>("ParamBar");
    Label = Control<vcl::TLabel>("LbL");
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the three
    // pointers unchecked.
    ASSERT_TRUE(Box && Bar && Label);
  }

  vcl::TComboBox* Box = nullptr;
  vcl::TTrackBar* Bar = nullptr;
  vcl::TLabel* Label = nullptr;
};

TEST_F(OldStyleEditor, ShowsTheFirstParameter) {
  EXPECT_TRUE(Slot().EditVisible());
  EXPECT_EQ(Slot().EditForm(), Panel);
  EXPECT_EQ(ShownOn, std::vector<vcl::TWinControl*>{Panel});
  EXPECT_EQ(Box->GetItems(), (std::vector<std::string>{"Gain", "Frequency", "Q"}));
  EXPECT_EQ(Box->ItemIndex, 0);
  // The box shows the picked name, and the position is the parameter 0.6 times 100.
  EXPECT_EQ(Box->Text, "Gain");
  EXPECT_EQ(Bar->Position, 60);
  // Standing at 60 the bar wrote the value back in hundredths and showed it.
  EXPECT_EQ(ParameterChanges(), Journal{"setParameter 0 0.600000"});
  // The caption is put together from the plug-in's display text "0.25" and its label "dB", not
  // from the bar's position.
  EXPECT_EQ(Label->Caption, "Value: 0.25dB");
}

TEST_F(OldStyleEditor, LaysOutItsControlsOnTheHostControl) {
  // The expected place of one control on the panel, in pixels from the panel's corner.
  struct TPlace {
    vcl::TWinControl* control;
    const char* className;
    std::int32_t left, top, width, tabOrder;
  };
  for (const TPlace& p :
       {TPlace{Box, "combobox", 4, 5, 410, 2}, TPlace{Bar, "msctls_trackbar32", 5, 33, 406, 3}}) {
    SCOPED_TRACE(p.className);
    EXPECT_EQ(p.control->Owner(), Panel);
    EXPECT_EQ(p.control->GetParent(), Panel);
    EXPECT_EQ(p.control->TabOrder, p.tabOrder);
    EXPECT_EQ(Lower(os::WindowClassName(p.control->Handle())), p.className);
    const os::WindowRect bounds = os::WindowBounds(p.control->Handle());
    EXPECT_EQ(bounds.left, p.left);
    EXPECT_EQ(bounds.top, p.top);
    EXPECT_EQ(bounds.width, p.width);
    EXPECT_EQ(os::WindowParent(p.control->Handle()), Panel->Handle());
  }
  EXPECT_EQ(Lower(os::WindowClassName(Label->Handle())), "static");
  EXPECT_EQ(os::WindowBounds(Label->Handle()).left, 10);
  EXPECT_EQ(os::WindowBounds(Label->Handle()).top, 64);
  EXPECT_EQ(Bar->Height, 32);
  EXPECT_EQ(Bar->Max, 100);
  EXPECT_EQ(Bar->TickStyle, vcl::TTickStyle::tsNone);
}

TEST_F(OldStyleEditor, MovingTheTrackBarSetsTheParameter) {
  // Showing the editor has already written parameter 0 once, and that entry must not be counted
  // here.
  Plugin.Clear();
  // A new text tells a refreshed label from the one drawn when the editor opened.
  Plugin.Texts[effGetParamDisplay] = "-6.0";
  UserMovesTrackBar(Bar->Handle(), 25);
  EXPECT_EQ(Bar->Position, 25);
  // Position 25 of 100 is written as 0.25.
  EXPECT_EQ(ParameterChanges(), Journal{"setParameter 0 0.250000"});
  EXPECT_EQ(Label->Caption, "Value: -6.0dB");
}

TEST_F(OldStyleEditor, PickingAParameterMovesTheTrackBarToIt) {
  Plugin.Clear();
  UserPicksComboBoxItem(Box->Handle(), 2);
  EXPECT_EQ(Box->ItemIndex, 2);
  EXPECT_EQ(Bar->Position, 100);
  // The write goes to parameter 2 and not to 0, so the new choice is already in force when the bar
  // moves and reports its change.
  EXPECT_EQ(ParameterChanges(), Journal{"setParameter 2 1.000000"});

  // A parameter at the bar's position changes nothing, and the label keeps its text.
  Plugin.Clear();
  // The bar stands at 100 from the parameter picked before. A value of 1.0 asks for 100 again, so
  // the bar does not move and reports no change.
  Plugin.Parameters[1] = 1.0f;
  Label->Caption = "earlier";
  UserPicksComboBoxItem(Box->Handle(), 1);
  EXPECT_TRUE(ParameterChanges().empty());
  EXPECT_EQ(Label->Caption, "earlier");
}

TEST_F(OldStyleEditor, ATypedNameThatMatchesNoItemChangesNoParameter) {
  UserTypesIntoComboBox(Box->Handle(), "Nothing");
  // With no item chosen there is no parameter index, so moving the bar afterwards must write
  // nothing.
  EXPECT_EQ(Box->ItemIndex, -1);
  EXPECT_EQ(Box->Text, "Nothing");
  Plugin.Clear();
  UserMovesTrackBar(Bar->Handle(), 10);
  EXPECT_TRUE(ParameterChanges().empty());
}

TEST_F(OldStyleEditor, ClosingFreesTheControlsAndKeepsTheHostControl) {
  Slot().CloseEdit();
  for (const char* name : {"ParamBox", "ParamBar", "LbL"})
    EXPECT_EQ(Panel->FindComponent(name), nullptr) << name;
  EXPECT_EQ(Panel->ControlCount(), 0);
  EXPECT_FALSE(Slot().EditVisible());
  // The slot still remembers the host control after closing; it drops it when the control itself
  // is freed.
  EXPECT_EQ(Slot().EditForm(), Panel);
}

TEST_F(OldStyleEditor, ShowingTwiceFailsOnTheFirstDuplicateName) {
  EXPECT_THROW(Slot().ShowEdit(*Panel), vcl::EComponentError);
  // The three controls of the first editor are still there: the failed second attempt neither adds
  // any nor takes the first ones down.
  EXPECT_EQ(Panel->ComponentCount(), 3);
}

// Values far outside 0..1 stop the bar at the end of its range instead of wrapping around.
TEST_F(SlotEditor, HugeValuesStopTheTrackBarAtItsEnds) {
  // In hundredths 2.5e7 is 2.5e9, more than a 32-bit integer holds (2147483647), so the value has
  // to be limited before it is converted.
  Plugin.Parameters = {2.5e7f, -2.5e7f, 0.5f};
  Open();
  Slot().ShowEdit(*Panel);
  auto* bar = Control<vcl::TTrackBar>("ParamBar");
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Position, 100);
  // The second parameter is the negative one, which must end at 0.
  UserPicksComboBoxItem(Control<vcl::TComboBox>("ParamBox")->Handle(), 1);
  EXPECT_EQ(bar->Position, 0);
}

class ListStyleEditor : public SlotEditor {
protected:
  // A method of its own rather than SetUp, so that a test can change names, values or the
  // parameter count first. The style is chosen before the editor is built.
  void Show() {
    Open();
    Slot().SetGUIStyle(TGUIStyle::gsList);
    Slot().ShowEdit(*Panel);
  }
  vcl::TScrollBar* Bar(int i) const {
    // Numbers start at 0, so asking for the index after the last parameter gives null.
    return Control<vcl::TScrollBar>("ParamBar" + std::to_string(i));
  }
  vcl::TLabel* Label(int i) const { return Control<vcl::TLabel>("LbL" + std::to_string(i)); }
};

TEST_F(ListStyleEditor, ShowsALabelledScrollBarPerParameter) {
  Show();
  EXPECT_TRUE(Slot().EditVisible());
  EXPECT_EQ(ShownOn, std::vector<vcl::TWinControl*>{Panel});
  // Unlike the old style, the list writes nothing back while it is being shown.
  EXPECT_TRUE(ParameterChanges().empty());
  // The widest name with ":_" after it in the panel's font sets the labels' column.
  const os::FontDescription font = vcl::SystemFont(vcl::ControlFont(*Panel));
  const std::int32_t column = os::TextExtent(font, "Frequency:_").width;
  // The scroll bars count in thousandths: 0.25, 0.5 and 1.0 become 250, 500 and 1000.
  const std::int32_t positions[] = {250, 500, 1000};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    vcl::TScrollBar* bar = Bar(i);
    vcl::TLabel* label = Label(i);
    ASSERT_TRUE(bar && label);
    EXPECT_EQ(Lower(os::WindowClassName(bar->Handle())), "scrollbar");
    EXPECT_EQ(Lower(os::WindowClassName(label->Handle())), "static");
    const os::WindowRect bounds = os::WindowBounds(bar->Handle());
    // Rows are 16 pixels high and start at 2, so the three bars stand at 2, 18 and 34.
    EXPECT_EQ(bounds.top, 16 * i + 2);
    EXPECT_EQ(bounds.left, column + 2);
    // The bar takes what the label column leaves, less 4 pixels at the right. A column of 70 would
    // put it at 72 with a width of 426 - 72 - 4 = 350.
    EXPECT_EQ(bounds.width, 426 - (column + 2) - 4);
    EXPECT_EQ(bounds.height, 16);
    EXPECT_EQ(os::WindowBounds(label->Handle()).top, 16 * i + 2);
    EXPECT_EQ(os::WindowBounds(label->Handle()).left, 2);
#ifndef _WIN32
    // Each window is made where it stays.
    for (const os::WindowHandle window : {bar->Handle(), label->Handle()}) {
      const auto state = os::headless::FindWindowState(window);
      ASSERT_TRUE(state);
      EXPECT_EQ(state->created.bounds, state->bounds);
    }
#endif
    // The tag ties a bar to its parameter's index.
    EXPECT_EQ(bar->Tag, i);
    EXPECT_EQ(bar->TabOrder, i + 3);
    EXPECT_EQ(bar->Position, positions[i]);
    EXPECT_EQ(label->Caption, Plugin.ParamNames[i] + ":");
  }
  EXPECT_EQ(Bar(3), nullptr);
}

TEST_F(ListStyleEditor, HugeValuesStopTheScrollBarsAtTheirEnds) {
  // In thousandths these are 2.2e9, -3e9 and 2.5e10, all outside the range of a 32-bit integer.
  Plugin.Parameters = {2.2e6f, -3e6f, 2.5e7f};
  Show();
  const std::int32_t positions[] = {1000, 0, 1000};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bar(i)->Position, positions[i]) << i;
}

// A label column wider than the panel leaves the bars no width, from which they stretch as the
// panel grows.
TEST_F(ListStyleEditor, NamesWiderThanThePanelLeaveTheBarsNoWidth) {
  Plugin.ParamNames[1] = std::string(80, 'W');
  Show();
  // Makes sure the name really is too wide in the font in use; otherwise the widths below would
  // test nothing.
  ASSERT_GT(Bar(0)->Left, 426 - 4);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bar(i)->Width, 0) << i;
  // The bars grow by exactly the 100 pixels the panel gains, so they start from a width of 0 and
  // not from a negative one.
  Window->ClientWidth = 426 + 100;
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Bar(i)->Width, 100) << i;
}

TEST_F(ListStyleEditor, ScrollingSetsTheParameter) {
  Show();
  // The thumb goes straight to 800, which is 0.8. A line step adds 1, from 250 to 251, and a page
  // step takes away 10, from 1000 to 990. The bars are moved out of order to show that each one
  // writes its own parameter.
  UserScrolls(Bar(1)->Handle(), os::kSbThumbPosition, 800);
  UserScrolls(Bar(0)->Handle(), os::kSbLineRight);
  UserScrolls(Bar(2)->Handle(), os::kSbPageLeft);
  EXPECT_EQ(ParameterChanges(), (Journal{"setParameter 1 0.800000", "setParameter 0 0.251000",
                                         "setParameter 2 0.990000"}));
}

TEST_F(ListStyleEditor, ClosingFreesEveryScrollBarAndLabel) {
  Show();
  Slot().CloseEdit();
  EXPECT_EQ(Panel->ComponentCount(), 0);
  EXPECT_FALSE(Slot().EditVisible());
}

TEST_F(ListStyleEditor, WithoutParametersNothingIsCreated) {
  Plugin.Record.numParams = 0;
  Show();
  // An editor without controls still counts as shown, so it has to be closed like the others.
  EXPECT_TRUE(Slot().EditVisible());
  EXPECT_EQ(Panel->ComponentCount(), 0);
  Slot().CloseEdit();
  EXPECT_FALSE(Slot().EditVisible());
}

TEST_F(ListStyleEditor, TheChangeHandlerWantsAScrollBar) {
  Show();
  // A control of the wrong type is refused in the same way as null, because the handler needs the
  // bar's position.
  EXPECT_THROW(Slot().ParamScrollBarChange(Panel), rtl::Exception);
  EXPECT_THROW(Slot().ParamScrollBarChange(nullptr), rtl::Exception);
}

struct TFreedHostCase {
  const char* name;
  TGUIStyle style;
  // Whether the editor is closed before its host control is freed. The slot has to forget the
  // control either way.
  bool closedFirst;
};

class FreedHostControl : public SlotEditor, public ::testing::WithParamInterface<TFreedHostCase> {};

// The slot forgets a host control that goes, so that closing or unloading later leaves it alone.
TEST_P(FreedHostControl, IsForgotten) {
  Open();
  Slot().SetGUIStyle(GetParam().style);
  Slot().ShowEdit(*Panel);
  if (GetParam().closedFirst) Slot().CloseEdit();
  // The fixture's own pointer dangles from here on, so nothing below may use Panel.
  vcl::Free(Panel);
  EXPECT_EQ(Slot().EditForm(), nullptr);
  Slot().CloseEdit();
  EXPECT_FALSE(Slot().EditVisible());
  // Unloading would run into the freed panel if the slot still held on to it.
  Slot().UnLoad();
}

const TFreedHostCase kFreedHosts[] = {
    {"ListClosedFirst", TGUIStyle::gsList, true},
    {"ListStillShown", TGUIStyle::gsList, false},
    {"OldClosedFirst", TGUIStyle::gsOld, true},
    {"OldStillShown", TGUIStyle::gsOld, false},
};

INSTANTIATE_TEST_SUITE_P(Cases, FreedHostControl, ::testing::ValuesIn(kFreedHosts),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(ListStyleEditor, ADestroyedSlotTakesItsEditorAlong) {
  Show();
  // The slot goes together with Host, so Slot() must not be called after this.
  Host.reset();
  EXPECT_EQ(Panel->ComponentCount(), 0);
  // A scroll bar left behind would call into the freed slot.
  for (int i = 0; Bar(i); ++i) UserScrolls(Bar(i)->Handle(), os::kSbLineRight);
}

// A library built without an editor of its own gets the list of scroll bars.
TEST_F(ListStyleEditor, APlugInLibraryWithoutAnEditorGetsTheList) {
  // The recording effect is detached first, so that switching on takes the record from the
  // library.
  Slot().Effect = nullptr;
  Slot().SetDLLFileName(TestPlugin("test_vst_plugin"));
  Slot().SetActive(true);
  ASSERT_NE(Slot().DLLHandle(), nullptr);
  Slot().SetGUIStyle(TGUIStyle::gsList);
  Slot().ShowEdit(*Panel);
  ASSERT_GT(Slot().numParams(), 0);
  // The number of rows comes from the library's own parameter count, not from the three names set
  // in the fixture.
  for (int i = 0; i < Slot().numParams(); ++i) {
    ASSERT_NE(Bar(i), nullptr) << i;
    EXPECT_EQ(Lower(os::WindowClassName(Bar(i)->Handle())), "scrollbar");
  }
  EXPECT_EQ(Bar(Slot().numParams()), nullptr);
  Slot().CloseEdit();
  Slot().UnLoad();
}

// Declared ahead because the case type takes a reference to the fixture, while the fixture takes
// the case type as its parameter.
class BuiltInEditorLifetime;

struct TLifetimeCase {
  const char* name;
  // The steps to run with the editor's style already set; they show the editor themselves.
  void (*act)(BuiltInEditorLifetime& t);
  // Whether the sequence itself takes the editor down, before the component is freed.
  bool closes;
};

// A second host control beside the panel, and what the user can still reach on either.
class BuiltInEditorLifetime
    : public SlotEditor,
      public ::testing::WithParamInterface<std::tuple<TLifetimeCase, TGUIStyle>> {
protected:
  BuiltInEditorLifetime() : Other(vcl::Create<vcl::TPanel>(Window.get())) {
    // A second panel of the same window with its own component names, so an editor can be built on
    // it while the first panel still carries one.
    Other->Parent = Window.get();
    Other->SetBounds(0, 0, 200, 100);
  }

  TGUIStyle Style() const { return std::get<1>(GetParam()); }

  void Show(vcl::TWinControl& on) { Slot().ShowEdit(on); }

  // A component of someone else's, under the name the style's editor makes last.
  void PlaceStranger() {
    // Owned by the panel but given no parent: only its name stands in the editor's way.
    Stranger = vcl::Create<vcl::TLabel>(Panel);
    Stranger->SetName(Style() == TGUIStyle::gsOld ? "ParamBox" : "LbL1");
  }

  // Every control on either host control but the stranger.
  std::vector<vcl::TComponent*> LeftBehind() const {
    std::vector<vcl::TComponent*> left;
    for (const vcl::TWinControl* host :
         {static_cast<vcl::TWinControl*>(Panel), static_cast<vcl::TWinControl*>(Other)}) {
      // A host that a case has freed is null here and is skipped.
      for (int i = 0; host && i < host->ComponentCount(); ++i)
        if (host->Components(i) != Stranger) left.push_back(host->Components(i));
    }
    return left;
  }

  // What the user does with a control that is still there: each moves away from where it
  // stands, so that it tells its change handler.
  static void UserMoves(vcl::TComponent* control) {
    if (auto* bar = dynamic_cast<vcl::TScrollBar*>(control)) {
      // A bar at 500 goes to 400 and any other to 500, since moving it to where it already stands
      // would report no change.
      UserScrolls(bar->Handle(), os::kSbThumbPosition, bar->Position == 500 ? 400 : 500);
    } else if (auto* track = dynamic_cast<vcl::TTrackBar*>(control)) {
      UserMovesTrackBar(track->Handle(), track->Position == 40 ? 50 : 40);
    } else if (auto* box = dynamic_cast<vcl::TComboBox*>(control)) {
      UserPicksComboBoxItem(box->Handle(), box->ItemIndex == 1 ? 2 : 1);
    }
  }

public:
  // The sequences, each with both styles.
  static const std::vector<TLifetimeCase>& Cases();

protected:
  // A case that frees this panel must also set the pointer to null, because LeftBehind reads it
  // afterwards.
  vcl::TPanel* Other; // owned by the window
  vcl::TLabel* Stranger = nullptr;
};

// Whatever happened to the editor on the way, freeing the component leaves no control that
// calls into the freed slot.
TEST_P(BuiltInEditorLifetime, NoControlOutlivesTheSlot) {
  const TLifetimeCase& c = std::get<0>(GetParam());
  Open();
  Slot().SetGUIStyle(Style());
  c.act(*this);
  // Cases that do not close the editor themselves rely on the reset below to remove the controls.
  if (c.closes) {
    EXPECT_TRUE(LeftBehind().empty()) << "before the component is freed";
  }
  Host.reset();
  const std::vector<vcl::TComponent*> left = LeftBehind();
  EXPECT_TRUE(left.empty());
  // Has work only when the check above has failed; it then sets off the change handlers of the
  // controls that are left.
  for (vcl::TComponent* control : left) UserMoves(control);
  if (Stranger) {
    // Clean-up must remove only the slot's own controls, not everything found on the panel under a
    // familiar name.
    EXPECT_EQ(Panel->FindComponent(Stranger->Name()), Stranger) << "someone else's stays";
  }
}

// The lambdas are written inside a member of the fixture, which lets them use its protected
// members. The list is built on the first call and then shared.
const std::vector<TLifetimeCase>& BuiltInEditorLifetime::Cases() {
  static const std::vector<TLifetimeCase> cases{
      {"ShownOnASecondHostControl",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         // Names need to be unique only within one owner, so this does not throw as a second show
         // on the same panel does in the old style.
         t.Show(*t.Other);
         EXPECT_EQ(t.Slot().EditForm(), t.Other);
       },
       false},
      {"ShownOnASecondHostControlThenClosed",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         t.Show(*t.Other);
         t.Slot().CloseEdit();
         // One close takes down the controls on both panels but reports only once.
         EXPECT_EQ(t.Closes, 1);
       },
       true},
      {"TheSecondHostControlFreedFirst",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         t.Show(*t.Other);
         // The exchange sets Other to null before the panel is freed, so LeftBehind does not read
         // a freed control.
         vcl::Free(std::exchange(t.Other, nullptr));
         EXPECT_EQ(t.Slot().EditForm(), nullptr);
       },
       false},
      {"FailingOnADuplicateName",
       [](BuiltInEditorLifetime& t) {
         t.PlaceStranger();
         // The editor fails partway through. The controls it had already made must be gone again,
         // which the check after the sequence confirms.
         EXPECT_THROW(t.Show(*t.Panel), vcl::EComponentError);
         EXPECT_FALSE(t.Slot().EditVisible());
       },
       true},
      {"TheRecordNowDeclaringAnEditor",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         // The flag changes while a built-in editor is on show. Closing has to go by what was
         // shown and not by what the record says now.
         t.Plugin.Record.flags |= 1; // effFlagsHasEditor
         t.Slot().CloseEdit();
         EXPECT_EQ(t.Closes, 1);
         EXPECT_FALSE(t.Slot().EditVisible());
       },
       true},
      {"TheRecordDetachedAndTheSlotSwitchedOff",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         // With the record gone, CloseEdit does nothing, so here it is switching the slot off that
         // has to clear the controls.
         t.Slot().Effect = nullptr;
         t.Slot().SetActive(false);
         // The style is changed as well, so the clean-up cannot rely on the style in force to find
         // what it once built.
         t.Slot().SetGUIStyle(t.Style() == TGUIStyle::gsOld ? TGUIStyle::gsList : TGUIStyle::gsOld);
       },
       true},
      {"TheRecordDetachedAndTheSlotUnloaded",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         t.Slot().Effect = nullptr;
         // The same situation with UnLoad in place of SetActive, without a change of style.
         t.Slot().UnLoad();
       },
       true},
      {"AControlFreedBySomeoneElse",
       [](BuiltInEditorLifetime& t) {
         t.Show(*t.Panel);
         // One of the editor's controls vanishes behind the slot's back. Closing must free the
         // rest without touching the one already freed.
         vcl::Free(t.Panel->FindComponent(t.Style() == TGUIStyle::gsOld ? "LbL" : "ParamBar1"));
         t.Slot().CloseEdit();
       },
       true},
  };
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, BuiltInEditorLifetime,
                         ::testing::Combine(::testing::ValuesIn(BuiltInEditorLifetime::Cases()),
                                            ::testing::Values(TGUIStyle::gsOld, TGUIStyle::gsList)),
                         [](const auto& testCase) {
                           // Each sequence runs once per style, so the style goes into the name to
                           // keep the names unique.
                           return std::string(std::get<0>(testCase.param).name) +
                                  (std::get<1>(testCase.param) == TGUIStyle::gsOld ? "_Old"
                                                                                   : "_List");
                         });

} // namespace
