/*
 * Keeps a module's value arrays in step with its collection of parameter descriptions, and smooths
 * parameter values. Creating an item reports the new count to the module and, outside chunk mode,
 * grows the arrays; destroying one shrinks them again. The class tables give named access to the
 * fields, with text going through setters that cut it to length. Smoothing stands apart from this
 * and works on two filter states kept in each item.
 */
#include "framework/DVSTParameters.h"

#include "framework/DVSTModuleBase.h"
#include "platform/vcl/PublishedProperties.h"

#include <cmath>

TCustomVstParameterProperty::TCustomVstParameterProperty(TCustomVstParameterProperties& collection)
    : vcl::TCollectionItem(collection),
      FDisplayName("Parameter " + std::to_string(collection.Count())),
      FVSTModule(&collection.VSTModule()) {
  // The base constructor has already added this item, so Count() includes it: the third item is
  // named "Parameter 3" and asks for three values.
  FVSTModule->SetNumParams(collection.Count());
  if (!FVSTModule->IsInChunkMode()) FVSTModule->ResizeParameterValues(collection.Count());
}

TCustomVstParameterProperty::~TCustomVstParameterProperty() {
  try {
    // A destructor is noexcept by default, so an exception that got out of here would end the
    // process.
    if (!FVSTModule->IsInChunkMode()) FVSTModule->ResizeParameterValues(Collection().Count() - 1);
  } catch (...) {
    // Shrinking may fail; the item goes all the same.
  }
}

const vcl::TClass& TCustomVstParameterProperty::StaticClass() {
  using T = TCustomVstParameterProperty;
  using vcl::Property;
  // The three texts are bound to their setters, so a text set by name is cut to length too. The
  // numbers are bound to the fields themselves and get no range check here.
  static const vcl::TClass info{
      "TCustomVstParameterProperty",
      &vcl::TCollectionItem::StaticClass(),
      {
          Property("Min", &T::Min),
          Property("Max", &T::Max),
          Property("CC", &T::CC),
          Property("Curve", &T::Curve),
          Property("DisplayName", &T::SetDisplayName),
          Property("Units", &T::SetUnits),
          Property("CurveFactor", &T::CurveFactor),
          Property("SmoothingFactor", &T::SmoothingFactor),
          Property("CanBeAutomated", &T::CanBeAutomated),
          Property("ReportVST2Properties", &T::ReportVST2Properties),
          Property("StepFloat", &T::StepFloat),
          Property("SmallStepFloat", &T::SmallStepFloat),
          Property("LargeStepFloat", &T::LargeStepFloat),
          Property("Flags", &T::Flags),
          Property("MinInteger", &T::MinInteger),
          Property("MaxInteger", &T::MaxInteger),
          Property("StepInteger", &T::StepInteger),
          Property("LargeStepInteger", &T::LargeStepInteger),
          Property("ShortLabel", &T::SetShortLabel),
          Property("OnParameterChange", &T::OnParameterChange),
          Property("OnCustomParameterLabel", &T::OnCustomParameterLabel),
          Property("OnCustomParameterDisplay", &T::OnCustomParameterDisplay),
      }};
  return info;
}

void TCustomVstParameterProperty::SetDisplayName(const std::string& value) {
  FDisplayName = value.substr(0, kDisplayNameLength);
}

void TCustomVstParameterProperty::SetUnits(const std::string& value) {
  FUnits = value.substr(0, kUnitsLength);
}

void TCustomVstParameterProperty::SetShortLabel(const std::string& value) {
  // Seven characters and the terminating zero fill the 8 bytes of
  // VstParameterProperties::shortLabel.
  FShortLabel = value.substr(0, 7);
}

void TCustomVstParameterProperty::AssignTo(vcl::TPersistent* dest) const {
  auto* item = dynamic_cast<TCustomVstParameterProperty*>(dest);
  if (!item) return vcl::TCollectionItem::AssignTo(dest);
  item->SetDisplayName(FDisplayName);
}

namespace {

// One step of a one-pole smoother, (value - state) × factor + state, weighted so that a factor
// of 1 gives the value itself however far the state lies from it.
float SmoothStep(float state, float value, float factor) {
  // With state 1e20, value 0.5 and factor 1 this gives 0.5, whereas (value - state) + state would
  // round to 0.
  return static_cast<float>(static_cast<double>(value) * factor +
                            static_cast<double>(state) * (1 - static_cast<double>(factor)));
}

} // namespace

float TCustomVstParameterProperty::Smooth(float value) {
  // The second smoother is fed the new output of the first. With factor 0.25 and both states 0, a
  // steady value of 1 gives 0.25 and then 0.0625; the next call gives 0.4375 and 0.15625.
  const float first =
      SmoothStep(FSmoothStates[0].load(std::memory_order_relaxed), value, SmoothingFactor);
  const float smoothed =
      SmoothStep(FSmoothStates[1].load(std::memory_order_relaxed), first, SmoothingFactor);
  // A state that is not finite would stay so for good (infinity, then NaN): start again.
  const bool finite = std::isfinite(first) && std::isfinite(smoothed);
  // Both states are cleared even if just one has overflowed, so the cascade restarts as a whole.
  FSmoothStates[0].store(finite ? first : 0, std::memory_order_relaxed);
  FSmoothStates[1].store(finite ? smoothed : 0, std::memory_order_relaxed);
  return smoothed;
}

const vcl::TClass& TCustomVstParameterProperties::StaticClass() {
  static const vcl::TClass info{"TCustomVstParameterProperties",
                                &vcl::TOwnedCollection::StaticClass()};
  return info;
}

void TCustomVstParameterProperties::SetItem(int index, const TCustomVstParameterProperty& item) {
  // By the VCL convention Assign calls the source's AssignTo, so the item at index takes over the
  // display name and keeps its range, curve and events.
  Items(index).Assign(&item);
}
