// Parameter values, their normalised form and their texts.

#include "framework/DVSTModuleBase.h"
#include "framework/DVSTParameterCurves.h"
#include "framework/DVSTRecords.h"
#include "framework/DVSTText.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/float_text.h"

#include <atomic>
#include <cmath>

namespace {

// Values are stored and read on any thread.
using TStoredValue = std::atomic_ref<float>;

TParameterCurve CurveOf(const TCustomVstParameterProperty& item) {
  return {item.Curve, item.CurveFactor, item.Min, item.Max};
}

// A handler may hand back any text: the host gets at most a label's length for the unit and
// the display, and at most the item's own limit for the name.
constexpr std::size_t kTextSize = kVstMaxLabelLen;
constexpr std::size_t kNameSize = TCustomVstParameterProperty::kDisplayNameLength + 1;

} // namespace

std::vector<float>& TCustomVSTModule::StoredValues() {
  if (TCustomVstProgram* program = CurrentProgramItem()) return program->ParameterValues;
  return FParameterValues;
}

void TCustomVSTModule::ResizeParameterValues(std::size_t length) {
  if (numPrograms() <= 0) return FParameterValues.resize(length);
  for (std::int32_t i = 0; i < numPrograms(); ++i)
    if (TCustomVstProgram* program = ProgramAt(i)) program->ParameterValues.resize(length);
}

void TCustomVSTModule::SetParameter(std::int32_t Index, float Value) {
  // A call from inside a change handler on the same thread stores nothing and fires nothing.
  if (TSetParameterScope::IsOpen(this)) return;
  const TSetParameterScope guard(this);
  TCustomVstParameterProperty* item = ParameterAt(Index);
  if (!item) throw rtl::Exception("Index out of bounds");
  if (!AcceptsParameterValue(Index, Value)) return;
  if (IsInChunkMode()) {
    FireParameterChange(*item, Index, Value);
  } else {
    std::vector<float>& values = StoredValues();
    if (static_cast<std::size_t>(Index) >= values.size()) return;
    const TStoredValue stored(values[Index]);
    stored.store(Value, std::memory_order_relaxed);
    // The handlers share one copy; what they make of it is stored after each.
    float value = Value;
    if (item->OnParameterChange) {
      item->OnParameterChange(this, Index, value);
      stored.store(value, std::memory_order_relaxed);
    }
    if (OnParameterChange) {
      OnParameterChange(this, Index, value);
      stored.store(value, std::memory_order_relaxed);
    }
  }
  FEditorNeedsUpdate.store(true, std::memory_order_relaxed);
}

bool TCustomVSTModule::AcceptsParameterValue(std::int32_t, float Value) {
  return std::isfinite(Value);
}

void TCustomVSTModule::FireParameterChange(TCustomVstParameterProperty& item, std::int32_t Index,
                                           float& Value) {
  if (item.OnParameterChange) item.OnParameterChange(this, Index, Value);
  if (OnParameterChange) OnParameterChange(this, Index, Value);
}

float TCustomVSTModule::GetParameter(std::int32_t Index) {
  return CurrentValue(Index);
}

float TCustomVSTModule::CurrentValue(std::int32_t Index) {
  if (IsInChunkMode()) return OnGetChunkParameter ? OnGetChunkParameter(this, Index) : 0;
  std::vector<float>& values = StoredValues();
  if (Index < 0 || static_cast<std::size_t>(Index) >= values.size()) return 0;
  return TStoredValue(values[Index]).load(std::memory_order_relaxed);
}

void TCustomVSTModule::SetParameterAutomated(std::int32_t Index, float Value) {
  if (Index >= numParams() || Index >= FParameterProperties->Count()) return;
  // A refused value is not reported either.
  if (Index >= 0 && !AcceptsParameterValue(Index, Value)) return;
  SetParameter(Index, Value); // refuses a negative index
  if (FParameterProperties->Items(Index).CanBeAutomated && FAudioMaster &&
      !TServingHostScope::IsOpen(this))
    HostRequest(audioMasterAutomate, Index, 0, nullptr, ParameterToNormalized(Index, Value));
}

float TCustomVSTModule::ParameterToNormalized(std::int32_t Index, float Value) const {
  const TCustomVstParameterProperty* item = ParameterAt(Index);
  if (!item) return 0;
  const float position = static_cast<float>((static_cast<double>(Value) - item->Min) /
                                            (static_cast<double>(item->Max) - item->Min));
  // Below Min gives 0, above Max 1, and a NaN 0.
  return Limit(CurveToNormalized(CurveOf(*item), position), 0, 1);
}

float TCustomVSTModule::NormalizedToParameter(std::int32_t Index, float Value) {
  TCustomVstParameterProperty* item = ParameterAt(Index);
  if (!item) return 0;
  const float position = CurveFromNormalized(CurveOf(*item), Value);
  const float real =
      static_cast<float>((static_cast<double>(item->Max) - item->Min) * position + item->Min);
  return item->Smooth(real);
}

void TCustomVSTModule::GetParameterLabel(std::int32_t Index, char* Text) {
  TCustomVstParameterProperty* item = ParameterAt(Index);
  std::string text = item ? item->Units() : "undefined";
  if (item && item->OnCustomParameterLabel) item->OnCustomParameterLabel(this, Index, text);
  CopyVstText(text, Text, kTextSize);
}

void TCustomVSTModule::GetParameterDisplay(std::int32_t Index, char* Text) {
  TCustomVstParameterProperty* item = ParameterAt(Index);
  std::string text = item ? rtl::FloatToStr(CurrentValue(Index)) : "undefined";
  if (item && item->OnCustomParameterDisplay) item->OnCustomParameterDisplay(this, Index, text);
  CopyVstText(text, Text, kTextSize);
}

void TCustomVSTModule::GetParameterName(std::int32_t Index, char* Text) {
  TCustomVstParameterProperty* item = ParameterAt(Index);
  CopyVstText(item ? item->DisplayName() : "undefined", Text, kNameSize);
}
