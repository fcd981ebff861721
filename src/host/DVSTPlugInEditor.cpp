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

// Creates a control owned by and placed on Form, under its name. It stays hidden, without a
// window, until the caller has set it up and shows it: its window is then made in place with
// every property, never moved or redrawn on the way (which for hundreds of controls takes
// seconds on Windows).
template <class T>
T& AddControl(vcl::TWinControl& Form, const std::string& name) {
  T* control = vcl::Create<T>(&Form);
  try {
    control->SetName(name);
  } catch (...) {
    vcl::Free(control);
    throw;
  }
  control->Visible = false;
  control->Parent = &Form;
  return *control;
}

template <class T>
T* Named(const vcl::TWinControl* Form, const std::string& name) {
  return Form ? dynamic_cast<T*>(Form->FindComponent(name)) : nullptr;
}

// Frees the components named prefix + 0, 1, ... up to the first name that is missing.
void FreeNumbered(vcl::TWinControl& Form, const std::string& prefix) {
  for (int i = 0;; ++i) {
    vcl::TComponent* component = Form.FindComponent(prefix + std::to_string(i));
    if (!component) return;
    vcl::Free(component);
  }
}

// A parameter's value scaled to a bar's positions; whatever the plug-in reports, the bar stops at
// the ends of its range.
std::int32_t PositionWithin(double scaled, std::int32_t min, std::int32_t max) {
  return rtl::RoundHalfEven(std::clamp(scaled, static_cast<double>(min), static_cast<double>(max)));
}

} // namespace

class TVstPlugIn::TEditFormWatch : public vcl::TComponent {
public:
  explicit TEditFormWatch(TVstPlugIn& slot) : vcl::TComponent(nullptr), slot_(slot) {}

protected:
  void Notification(vcl::TComponent* component, vcl::TOperation) override {
    if (component == slot_.FEditForm) slot_.FEditForm = nullptr;
  }

private:
  TVstPlugIn& slot_;
};

void TVstPlugIn::SetEditForm(vcl::TWinControl* value) {
  if (value == FEditForm) return;
  if (!FEditFormWatch) FEditFormWatch.reset(vcl::Create<TEditFormWatch>(*this));
  FEditFormWatch->RemoveFreeNotification(FEditForm);
  FEditForm = value;
  FEditFormWatch->FreeNotification(FEditForm);
}

void TVstPlugIn::ShowEdit(vcl::TWinControl& Form) {
  if (!Effect) return;
  if (EffectOptions().Contains(TEffFlag::effFlagsHasEditor)) {
    if (!FEditVisible) {
      EditOpen(Form.Handle());
      EditIdle();
    }
  } else if (FGUIStyle == TGUIStyle::gsOld) {
    ShowOldEditor(Form);
  } else {
    ShowListEditor(Form);
  }
  if (OnShowEdit) OnShowEdit(this, FEditForm);
}

void TVstPlugIn::ShowOldEditor(vcl::TWinControl& Form) {
  SetEditForm(&Form);
  FEditVisible = true;
  auto& label = AddControl<vcl::TLabel>(Form, kValueLabel);
  label.Caption = std::string();
  label.Alignment = vcl::TAlignment::taCenter;
  label.SetBounds(10, 64, label.Width, label.Height);
  label.Visible = true;

  auto& bar = AddControl<vcl::TTrackBar>(Form, kParamBar);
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

  auto& box = AddControl<vcl::TComboBox>(Form, kParamBox);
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

void TVstPlugIn::ShowListEditor(vcl::TWinControl& Form) {
  SetEditForm(&Form);
  const std::int32_t column = LabelColumnWidth(Form);
  for (std::int32_t i = 0; i < FNumParams; ++i) {
    const std::string number = std::to_string(i);
    auto& bar = AddControl<vcl::TScrollBar>(Form, kParamBar + number);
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

    auto& label = AddControl<vcl::TLabel>(Form, kValueLabel + number);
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
  auto* box = Named<vcl::TComboBox>(FEditForm, kParamBox);
  auto* label = Named<vcl::TLabel>(FEditForm, kValueLabel);
  auto* bar = dynamic_cast<vcl::TTrackBar*>(Sender);
  if (!box || !label || !bar) return;
  const std::int32_t i = box->ItemIndex;
  if (i < 0 || i >= FNumParams) return;
  SetParameter(i, static_cast<float>(bar->Position * 0.01));
  label->Caption = "Value: " + GetParamDisplay(i) + GetParamLabel(i);
}

void TVstPlugIn::ParamComboBoxChange(vcl::TObject*) {
  try {
    auto* bar = Named<vcl::TTrackBar>(FEditForm, kParamBar);
    auto* box = Named<vcl::TComboBox>(FEditForm, kParamBox);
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
  if (!Effect) return;
  if (OnCloseEdit) OnCloseEdit(this);
  if (EffectOptions().Contains(TEffFlag::effFlagsHasEditor))
    EditClose();
  else
    FreeBuiltInEditor();
  FEditVisible = false;
}

void TVstPlugIn::FreeBuiltInEditor() {
  if (!FEditForm) return;
  if (FGUIStyle == TGUIStyle::gsOld) {
    for (const char* name : {kParamBox, kParamBar, kValueLabel})
      vcl::Free(FEditForm->FindComponent(name));
  } else {
    FreeNumbered(*FEditForm, kParamBar);
    FreeNumbered(*FEditForm, kValueLabel);
  }
}
