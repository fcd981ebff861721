// The slot's editors: the plug-in's own, or for a plug-in without one a built-in editor made of
// standard controls on the host control.

#include "host/DVSTPlugIn.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/rounding.h"
#include "platform/vcl/StdControls.h"

#include <algorithm>
#include <string>

namespace {

constexpr char kValueLabel[] = "LbL";
constexpr char kParamBar[] = "ParamBar";
constexpr char kParamBox[] = "ParamBox";
// Each parameter's row in the list.
constexpr std::int32_t kRowHeight = 16;

constexpr vcl::TAnchors kStretchesSideways{vcl::TAnchorKind::akLeft, vcl::TAnchorKind::akTop,
                                           vcl::TAnchorKind::akRight};

// Creates a control owned by and placed on Form, under its name, and records it at position in
// the order of freeing (a name that fails leaves it recorded, for the caller to take down). It
// stays hidden, without a window, until the caller has set it up and shows it: its window is
// then made in place with every property, never moved or redrawn on the way (which for hundreds
// of controls takes seconds on Windows).
template <class T>
T& AddControl(TBuiltInEditorControls& made, std::size_t position, vcl::TWinControl& Form,
              const std::string& name) {
  T* control = vcl::Create<T>(&Form);
  made.Add(*control, position);
  control->SetName(name);
  control->Visible = false;
  control->Parent = &Form;
  return *control;
}

template <class T>
T* Named(const vcl::TWinControl* Form, const std::string& name) {
  return Form ? dynamic_cast<T*>(Form->FindComponent(name)) : nullptr;
}

// A parameter's value scaled to a bar's positions; whatever the plug-in reports, the bar stops at
// the ends of its range.
std::int32_t PositionWithin(double scaled, std::int32_t min, std::int32_t max) {
  return rtl::RoundHalfEven(std::clamp(scaled, static_cast<double>(min), static_cast<double>(max)));
}

} // namespace

void TVstPlugIn::SetEditForm(vcl::TWinControl* value) {
  FBuiltInControls->SetHostControl(value);
}

void TVstPlugIn::ShowEdit(vcl::TWinControl& Form) {
  if (!Effect) return;
  if (EffectOptions().Contains(TEffFlag::effFlagsHasEditor)) {
    if (!FEditVisible) {
      EditOpen(Form.Handle());
      EditIdle();
    }
  } else {
    ShowBuiltInEditor(Form);
  }
  if (OnShowEdit) OnShowEdit(this, EditForm());
}

void TVstPlugIn::ShowBuiltInEditor(vcl::TWinControl& Form) {
  const std::size_t before = FBuiltInControls->Count();
  const bool wasVisible = FEditVisible;
  try {
    if (FGUIStyle == TGUIStyle::gsOld)
      ShowOldEditor(Form);
    else
      ShowListEditor(Form);
  } catch (...) {
    FBuiltInControls->FreeFrom(before);
    FEditVisible = wasVisible;
    throw;
  }
}

// Each control goes before the ones made earlier: they are freed combo box, track bar, label.
void TVstPlugIn::ShowOldEditor(vcl::TWinControl& Form) {
  SetEditForm(&Form);
  FEditVisible = true;
  const std::size_t first = FBuiltInControls->Count();
  auto& label = AddControl<vcl::TLabel>(*FBuiltInControls, first, Form, kValueLabel);
  label.Caption = std::string();
  label.Alignment = vcl::TAlignment::taCenter;
  label.SetBounds(10, 64, label.Width, label.Height);
  label.Visible = true;

  auto& bar = AddControl<vcl::TTrackBar>(*FBuiltInControls, first, Form, kParamBar);
  bar.Anchors = kStretchesSideways;
  bar.Orientation = vcl::TTrackBarOrientation::trHorizontal;
  // Four times its left offset narrower than the form.
  bar.SetBounds(5, 33, Form.Width - 20, 32);
  bar.Frequency = 1;
  bar.Position = 0;
  bar.SelStart = 0;
  bar.SelEnd = 0;
  bar.TabOrder = 3;
  bar.Min = 0;
  bar.Max = 100;
  bar.OnChange = [this](vcl::TObject* Sender) { ParamTrackBarChange(Sender); };
  bar.TickMarks = vcl::TTickMark::tmBottomRight;
  bar.TickStyle = vcl::TTickStyle::tsNone;
  bar.Visible = true;

  auto& box = AddControl<vcl::TComboBox>(*FBuiltInControls, first, Form, kParamBox);
  std::vector<std::string> names;
  for (std::int32_t i = 0; i < FNumParams; ++i) names.push_back(GetParamName(i));
  box.SetItems(names);
  box.Anchors = kStretchesSideways;
  box.SetBounds(4, 5, Form.Width - 16, 21);
  box.ItemHeight = 13;
  box.TabOrder = 2;
  box.OnChange = [this](vcl::TObject* Sender) { ParamComboBoxChange(Sender); };
  box.Text = std::string();
  box.ItemIndex = 0;
  box.Visible = true;
  ParamComboBoxChange(nullptr);
}

// Every scroll bar is freed before the labels, each kind in the parameters' order.
void TVstPlugIn::ShowListEditor(vcl::TWinControl& Form) {
  SetEditForm(&Form);
  const std::int32_t column = LabelColumnWidth(Form);
  const std::size_t first = FBuiltInControls->Count();
  for (std::int32_t i = 0; i < FNumParams; ++i) {
    const std::string number = std::to_string(i);
    auto& bar = AddControl<vcl::TScrollBar>(*FBuiltInControls, first + static_cast<std::size_t>(i),
                                            Form, kParamBar + number);
    bar.Anchors = kStretchesSideways;
    bar.Kind = vcl::TScrollBarKind::sbHorizontal;
    bar.LargeChange = 10;
    bar.Tag = i;
    bar.SetBounds(column + 2, kRowHeight * i + 2, Form.Width - (column + 2) - 4, kRowHeight);
    bar.Min = 0;
    bar.Max = 1000;
    bar.TabOrder = i + 3;
    bar.Position = PositionWithin(GetParameter(i) * 1000.0, bar.Min, bar.Max);
    // Assigned after the position, so that building the editor changes no parameter.
    bar.OnChange = [this](vcl::TObject* Sender) { ParamScrollBarChange(Sender); };
    bar.Visible = true;

    auto& label = AddControl<vcl::TLabel>(*FBuiltInControls, FBuiltInControls->Count(), Form,
                                          kValueLabel + number);
    label.Caption = GetParamName(i) + ":";
    label.Alignment = vcl::TAlignment::taCenter;
    label.SetBounds(2, kRowHeight * i + 2, label.Width, kRowHeight);
    label.Visible = true;
  }
  FEditVisible = true;
}

std::int32_t TVstPlugIn::LabelColumnWidth(vcl::TWinControl& Form) const {
  vcl::TOwnedPtr<vcl::TLabel> measure(vcl::Create<vcl::TLabel>(nullptr));
  // On Form for its font; it needs no window to measure.
  measure->Visible = false;
  measure->Parent = &Form;
  measure->Alignment = vcl::TAlignment::taCenter;
  std::int32_t widest = 0;
  for (std::int32_t i = 0; i < FNumParams; ++i)
    widest = std::max(widest, measure->TextWidth(GetParamName(i) + ":_"));
  return widest;
}

void TVstPlugIn::ParamTrackBarChange(vcl::TObject* Sender) {
  auto* box = Named<vcl::TComboBox>(EditForm(), kParamBox);
  auto* label = Named<vcl::TLabel>(EditForm(), kValueLabel);
  auto* bar = dynamic_cast<vcl::TTrackBar*>(Sender);
  if (!box || !label || !bar) return;
  const std::int32_t i = box->ItemIndex;
  if (i < 0 || i >= FNumParams) return;
  SetParameter(i, static_cast<float>(bar->Position * 0.01));
  label->Caption = "Value: " + GetParamDisplay(i) + GetParamLabel(i);
}

void TVstPlugIn::ParamComboBoxChange(vcl::TObject*) {
  try {
    auto* bar = Named<vcl::TTrackBar>(EditForm(), kParamBar);
    auto* box = Named<vcl::TComboBox>(EditForm(), kParamBox);
    if (!bar || !box) return;
    const std::int32_t i = box->ItemIndex;
    if (i >= 0 && i < FNumParams)
      bar->Position = PositionWithin(GetParameter(i) * 100.0, bar->Min, bar->Max);
  } catch (...) {
  }
}

void TVstPlugIn::ParamScrollBarChange(vcl::TObject* Sender) {
  auto* bar = dynamic_cast<vcl::TScrollBar*>(Sender);
  if (!bar) throw rtl::Exception("Invalid class typecast");
  try {
    SetParameter(bar->Tag, static_cast<float>(bar->Position * 0.001));
  } catch (...) {
  }
}

void TVstPlugIn::CloseEdit() {
  if (!Effect) {
    FreeBuiltInEditor();
    return;
  }
  if (OnCloseEdit) OnCloseEdit(this);
  // The record's flags may have changed since the editor was shown: the built-in controls go in
  // either case.
  if (EffectOptions().Contains(TEffFlag::effFlagsHasEditor)) EditClose();
  FreeBuiltInEditor();
  FEditVisible = false;
}

void TVstPlugIn::FreeBuiltInEditor() {
  FBuiltInControls->FreeFrom(0);
}
