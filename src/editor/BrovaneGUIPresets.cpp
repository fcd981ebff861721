// The preset menu and renaming the current program in place.

#include "editor/BrovaneGUI.h"

#include "dsp/BrovaneDM.h"
#include "framework/DVSTPrograms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Mouse.h"

namespace {
constexpr char kEnter = 13;
} // namespace

void TFmBrovane::PopupPresetPopup(vcl::TObject*) {
  PopupPreset->Items().Clear();
  if (!EffectModule) return;
  TCustomVstPrograms& programs = EffectModule->Programs();
  for (int i = 0; i < programs.Count(); ++i) {
    auto* item = vcl::Create<vcl::TMenuItem>(PopupPreset);
    item->Caption = programs.Items(i).GetDisplayName();
    item->OnClick = [this](vcl::TObject* sender) { PresetMenuItemClick(sender); };
    item->Tag = i;
    item->RadioItem = true;
    item->Checked = i == EffectModule->CurrentProgram();
    PopupPreset->Items().Add(item);
  }
}

void TFmBrovane::PresetMenuItemClick(vcl::TObject* Sender) {
  if (const auto* item = dynamic_cast<vcl::TMenuItem*>(Sender))
    EffectModule->SetCurrentProgram(item->Tag);
}

void TFmBrovane::BackgroundDblClick(vcl::TObject*) {
  if (!EffectModule) return;
  const vcl::TPoint p = Background->ScreenToClient(vcl::Mouse().CursorPos);
  if (!gfx::PtInRect(LcdRect, p.X, p.Y)) return;
  SwallowNextMouseDown = true;
  Edit->Text = EffectModule->GetCurrentProgramName();
  Edit->Visible = true;
  Edit->SetFocus();
  Edit->SelStart = static_cast<std::int32_t>(static_cast<std::string>(Edit->Text).size());
  // A field that already held the name reports no change: the read-out takes it here.
  EditChange(Edit);
  EffectModule->UpdateDisplay();
}

// The user sees the read-out's text, not the field's own: a left press in the open field picks
// the gap of the text as drawn at that moment nearest to it, and the caret goes there on the
// release, after the field has taken the focus and placed its own caret. A hover text that the
// pointer left on its way gives way to the field's text first. The release may be told twice
// (the field's own capture of the mouse ends the press early), so the gap is kept until the
// next press.
void TFmBrovane::EditMouseDown(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState,
                               std::int32_t X, std::int32_t) {
  if (Button != vcl::TMouseButton::mbLeft) return;
  if (LcdText != static_cast<std::string>(Edit->Text)) EditChange(Edit);
  FieldPressGap = RenameGapNearest(Edit->GetLeft() + X);
}

void TFmBrovane::EditMouseUp(vcl::TObject*, vcl::TMouseButton Button, vcl::TShiftState,
                             std::int32_t, std::int32_t) {
  if (Button != vcl::TMouseButton::mbLeft || !FieldPressGap) return;
  Edit->SelStart = static_cast<std::int32_t>(*FieldPressGap);
  Background->Invalidate();
}

void TFmBrovane::EditChange(vcl::TObject*) {
  LcdText = Edit->Text;
  Background->Invalidate();
}

void TFmBrovane::EditKeyDown(vcl::TObject* Sender, std::uint16_t&, vcl::TShiftState) {
  EditChange(Sender);
}

// The program keeps no more of the name than it can hold.
void TFmBrovane::EditKeyPress(vcl::TObject*, char& Key) {
  if (Key != kEnter) return;
  EffectModule->SetCurrentProgramName(Edit->Text);
  HideProgramNameEdit();
}

void TFmBrovane::HideProgramNameEdit() {
  if (!Edit->Visible) return;
  Edit->Visible = false;
  SwallowNextMouseDown = false;
}
