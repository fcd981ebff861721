#pragma once

// The description of one parameter of an effect module, and the module's collection of them.
// An item's position in the collection is its VST parameter index.

#include "framework/DVSTModuleEvents.h"
#include "framework/DVSTModuleTypes.h"
#include "platform/vcl/TypedCollection.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

class TCustomVSTModule;
class TCustomVstParameterProperties;

class TCustomVstParameterProperty : public vcl::TCollectionItem {
public:
  // Joins the collection and makes room for the new parameter in the module's value arrays.
  explicit TCustomVstParameterProperty(TCustomVstParameterProperties& collection);
  // Drops the last element of the value arrays (the item still counts).
  ~TCustomVstParameterProperty() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  float Min = 0;
  float Max = 1;
  std::int32_t CC = -1; // MIDI controller driving the parameter, -1 none
  TCurveType Curve = TCurveType::ctLinear;
  float CurveFactor = 1;
  float SmoothingFactor = 1; // 1 switches the smoother off
  bool CanBeAutomated = true;
  bool ReportVST2Properties = false;
  float StepFloat = 0;
  float SmallStepFloat = 0;
  float LargeStepFloat = 0;
  TParameterPropertiesFlags Flags;
  std::int32_t MinInteger = 0;
  std::int32_t MaxInteger = 0;
  std::int32_t StepInteger = 0;
  std::int32_t LargeStepInteger = 0;

  TParameterChangeEvent OnParameterChange;
  TCustomParameterLabelEvent OnCustomParameterLabel;
  TCustomParameterDisplayEvent OnCustomParameterDisplay;

  const std::string& DisplayName() const { return FDisplayName; }
  std::string GetDisplayName() const override { return FDisplayName; }
  static constexpr std::size_t kDisplayNameLength = 30;
  static constexpr std::size_t kUnitsLength = 8;
  void SetDisplayName(const std::string& value) override; // first kDisplayNameLength characters
  const std::string& Units() const { return FUnits; }
  void SetUnits(const std::string& value); // first kUnitsLength characters
  const std::string& ShortLabel() const { return FShortLabel; }
  void SetShortLabel(const std::string& value); // first 7 characters
  TCustomVSTModule& VSTModule() const { return *FVSTModule; }

  // Copies the display name only.
  void AssignTo(vcl::TPersistent* dest) const override;

  // Two one-pole smoothers in cascade, advanced once per call. A state that is no longer finite
  // is reset to 0; the call still answers what it computed.
  float Smooth(float value);

private:
  // The host's thread and MIDI control on the audio thread may both convert values.
  std::atomic<float> FSmoothStates[2] = {0, 0};
  std::string FDisplayName;
  std::string FUnits;
  std::string FShortLabel;
  TCustomVSTModule* FVSTModule;
};

// Frees the items from the first to the last.
class TCustomVstParameterProperties
    : public vcl::TTypedCollection<TCustomVstParameterProperties, TCustomVstParameterProperty,
                                   TCustomVSTModule, vcl::TFreeOrder::FirstToLast> {
public:
  using TTypedCollection::TTypedCollection;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TCustomVSTModule& VSTModule() const { return OwnerObject(); }
  void SetItem(int index, const TCustomVstParameterProperty& item);
};
