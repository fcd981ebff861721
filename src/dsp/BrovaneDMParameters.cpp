// The parameter change handlers, which retune the filters or set the phase, and the two
// display handlers.

#include "dsp/BrovaneDM.h"

#include "dsp/BrovaneDMEditor.h"

namespace {
using C = TChannelFilterChain;
} // namespace

void TBrovaneDataModule::RetuneFilters(std::initializer_list<std::size_t> filters,
                                       TFilterSetter setter, float value) {
  {
    const std::lock_guard lock(FSettingsLock);
    for (TChannelFilterChain& chain : FFilterChains)
      for (const std::size_t k : filters) (chain.Filters[k].get()->*setter)(value);
  }
  RepaintEditor();
}

void TBrovaneDataModule::RepaintEditor() {
  if (TBrovaneEditorView* editor = EditorView()) editor->InvalidateBackground();
}

// "Low Frequency" tunes both low shelves.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties0ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kLowBoost, C::kLowCut}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties1ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kLowBoost}, &TIIRFilter::SetGain, Value);
}

// The "Pull" gains cut.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties2ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kLowCut}, &TIIRFilter::SetGain, -Value);
}

// "Bandwidth" 0 gives 1.15 octaves, 10 gives 0.65.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties3ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  const long double octaves = (10 - static_cast<long double>(Value)) * 0.05L + 0.65L;
  RetuneFilters({C::kHighBoost}, &TIIRFilter::SetBandwidth, static_cast<float>(octaves));
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties4ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kHighBoost}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties5ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kHighBoost}, &TIIRFilter::SetGain, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties6ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kHighCut}, &TIIRFilter::SetGain, -Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties7ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kHighCut}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties8ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kLowMidBoost}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties9ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters({C::kLowMidBoost}, &TIIRFilter::SetGain, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties10ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters({C::kMidCut}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties11ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters({C::kMidCut}, &TIIRFilter::SetGain, -Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties12ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters({C::kHighMidBoost}, &TIIRFilter::SetFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties13ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters({C::kHighMidBoost}, &TIIRFilter::SetGain, Value);
}

// 0 keeps the phase, 1 inverts it, values between glide to a gain in between.
void TBrovaneDataModule::PhaseParameterChange(vcl::TObject*, std::int32_t, float& Value) {
  const float target = static_cast<float>(1 - 2 * static_cast<long double>(Value));
  for (TChannelFilterChain& chain : FFilterChains)
    chain.GainTarget.store(target, std::memory_order_relaxed);
  RepaintEditor();
}

// The module's current value of the phase switch, not the text it was handed.
void TBrovaneDataModule::PhaseParameterDisplay(vcl::TObject*, std::int32_t Index,
                                               std::string& PreDefined) {
  PreDefined = GetParameter(Index) > 0.5f ? "invert" : "normal";
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties15CustomParameterDisplay(
    vcl::TObject*, std::int32_t, std::string& PreDefined) {
  PreDefined = "Normal";
}
