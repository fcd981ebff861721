// The parameter change handlers, which retune the filters or set the phase, and the two
// display handlers.

#include "dsp/BrovaneDM.h"

#include "dsp/BrovaneDMEditor.h"
#include "platform/rtl/fpu.h"

#include <cmath>
#include <initializer_list>

namespace {

using C = TChannelFilterChain;
using M = TBrovaneDataModule;
using TFilterSetter = void (TIIRFilter::*)(float);

// Fills the conversion column for settings the filters take as they are, so that RetuneFilters and
// AcceptsParameterValue can call a conversion for every row without testing for null.
float Same(float value) {
  return value;
}

// The "Pull" gains cut.
float Negated(float value) {
  // A pull of 6 reaches SetGain as -6, which gives a gain factor of about 0.708 instead of 1.413.
  return -value;
}

// "Bandwidth" 0 gives 1.15 octaves, 10 gives 0.65.
float Octaves(float value) {
  // The band narrows by 0.05 octaves per unit: 5 gives (10 - 5) × 0.05 + 0.65 = 0.9. The result is
  // rounded to single precision only once, at the end.
  return rtl::InExtendedPrecision(
      [](float v) {
        return static_cast<float>((10 - static_cast<long double>(v)) * 0.05L + 0.65L);
      },
      value);
}

// 0 keeps the phase, 1 inverts it, values between glide to a gain in between.
float PhaseGainTarget(float value) {
  // The line crosses zero halfway: 0.25 gives 0.5, 0.5 gives 0, which fades the output towards
  // silence, and 0.75 gives -0.5. Values from 0 to 1 stay within ±1.
  return rtl::InExtendedPrecision(
      [](float v) { return static_cast<float>(1 - 2 * static_cast<long double>(v)); }, value);
}

// What a parameter does to the filters of every chain.
struct TRetuning {
  // The key RetuningOf searches for.
  std::int32_t parameter;
  // Indexes into a chain's Filters. The list only refers to its array, which lives as long as the
  // static table; a row built in a temporary and kept would be left dangling.
  std::initializer_list<std::size_t> filters;
  TFilterSetter setter;
  // Turns the parameter's value into the unit the setter expects. It runs before the setter, so
  // the filters never see the raw value.
  float (*setting)(float value);
};

// One row per parameter: the search stops at the first match, so a second row for the same
// parameter would never be reached. A parameter that tunes several filters lists them all in its
// row. The phase switch has no row, because it drives the chain's output gain and no filter.
const TRetuning kRetunings[] = {
    // "Low Frequency" tunes both low shelves.
    {M::kLowFrequency, {C::kLowBoost, C::kLowCut}, &TIIRFilter::SetFrequency, Same},
    {M::kLowBrov, {C::kLowBoost}, &TIIRFilter::SetGain, Same},
    {M::kLowPull, {C::kLowCut}, &TIIRFilter::SetGain, Negated},
    {M::kHighFrequency, {C::kHighBoost}, &TIIRFilter::SetFrequency, Same},
    {M::kHighBrov, {C::kHighBoost}, &TIIRFilter::SetGain, Same},
    {M::kBandwidth, {C::kHighBoost}, &TIIRFilter::SetBandwidth, Octaves},
    {M::kAttenuationFrequency, {C::kHighCut}, &TIIRFilter::SetFrequency, Same},
    {M::kAttenuationPull, {C::kHighCut}, &TIIRFilter::SetGain, Negated},
    {M::kLowMidFrequency, {C::kLowMidBoost}, &TIIRFilter::SetFrequency, Same},
    {M::kLowMidBrov, {C::kLowMidBoost}, &TIIRFilter::SetGain, Same},
    {M::kMidFrequency, {C::kMidCut}, &TIIRFilter::SetFrequency, Same},
    {M::kMidPull, {C::kMidCut}, &TIIRFilter::SetGain, Negated},
    {M::kHighMidFrequency, {C::kHighMidBoost}, &TIIRFilter::SetFrequency, Same},
    {M::kHighMidBrov, {C::kHighMidBoost}, &TIIRFilter::SetGain, Same},
};

// Rows are found by their parameter, so their order is free.
const TRetuning* RetuningOf(std::int32_t parameter) {
  for (const TRetuning& retuning : kRetunings)
    if (retuning.parameter == parameter) return &retuning;
  // Null tells the callers that the parameter drives no filter.
  return nullptr;
}

} // namespace

// Converts the value once, then hands the same setting to the listed filters of every chain, which
// keeps the chains alike; AcceptsParameterValue relies on that when it asks only the first.
void TBrovaneDataModule::RetuneFilters(std::int32_t parameter, float value) {
  if (const TRetuning* retuning = RetuningOf(parameter)) {
    const float setting = retuning->setting(value);
    // The setters allow one thread at a time, and VSTModuleSampleRateChange takes the same lock.
    // Processing does not take it: it picks up the published targets at its next block.
    const std::lock_guard lock(FSettingsLock);
    for (TChannelFilterChain& chain : FFilterChains)
      for (const std::size_t k : retuning->filters)
        (chain.Filters[k].get()->*retuning->setter)(setting);
  }
  // Outside the block above, so the lock is already released here; a parameter without a row still
  // repaints.
  RepaintEditor();
}

// Every chain holds the same settings: the first one answers for all.
bool TBrovaneDataModule::AcceptsParameterValue(std::int32_t Index, float Value) {
  // The inherited check comes first; what follows can only refuse more.
  if (!TVSTModule::AcceptsParameterValue(Index, Value)) return false;
  // Handled apart from the table, since its value becomes a gain target that has to be finite.
  if (Index == kPhaseSwitch) return std::isfinite(PhaseGainTarget(Value));
  const TRetuning* retuning = RetuningOf(Index);
  if (!retuning) return true;
  const float setting = retuning->setting(Value);
  // A finite value may still overflow in the conversion, and a setting that is not finite must not
  // reach a filter.
  if (!std::isfinite(setting)) return false;
  // Trying a setting runs the real setter on a live filter and then puts the filter back, so it
  // needs the same exclusion as a real change.
  const std::lock_guard lock(FSettingsLock);
  // Without chains there is no filter that could refuse, and front() would be undefined.
  if (FFilterChains.empty()) return true;
  // One refusal is enough: "Low Frequency" has to suit both the low boost and the low cut.
  for (const std::size_t k : retuning->filters)
    if (!FFilterChains.front().Filters[k]->AcceptsSetting(retuning->setter, setting)) return false;
  return true;
}

// Does nothing while there is no editor view, so the handlers can call it unconditionally.
void TBrovaneDataModule::RepaintEditor() {
  if (TBrovaneEditorView* editor = EditorView()) editor->InvalidateBackground();
}

// The numbers in the handlers' names follow the form description, not the parameters.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties0ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kLowFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties1ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kLowBrov, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties2ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kLowPull, Value);
}

// From here the numbers leave the table's order: 3 is the bandwidth, while the frequency and gain
// of the same high shelf are 4 and 5.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties3ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kBandwidth, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties4ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kHighFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties5ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kHighBrov, Value);
}

// Here the pull comes before its frequency, unlike in the mid bands below; swapping 6 and 7 would
// feed hertz into a gain.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties6ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kAttenuationPull, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties7ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kAttenuationFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties8ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kLowMidFrequency, Value);
}

// The value arrives as a gain in decibels without conversion: 3 gives a gain factor of 10^(3 /
// 40), about 1.189.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties9ParameterChange(vcl::TObject*,
                                                                              std::int32_t,
                                                                              float& Value) {
  RetuneFilters(kLowMidBrov, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties10ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters(kMidFrequency, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties11ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters(kMidPull, Value);
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties12ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters(kHighMidFrequency, Value);
}

// The last of the fourteen handlers that go through the table; each row has exactly one.
void TBrovaneDataModule::BrovaneDataModuleParameterProperties13ParameterChange(vcl::TObject*,
                                                                               std::int32_t,
                                                                               float& Value) {
  RetuneFilters(kHighMidBrov, Value);
}

// No filter is touched, so the settings lock is not needed. A full inversion does not jump: with
// the gain at 1 and a target of -1, the first sample moves it to 0.995 - 0.005 = 0.99.
void TBrovaneDataModule::PhaseParameterChange(vcl::TObject*, std::int32_t, float& Value) {
  const float target = PhaseGainTarget(Value);
  // Relaxed order is enough, because the target is a single value that announces no other data;
  // processing loads it once per block.
  for (TChannelFilterChain& chain : FFilterChains)
    chain.GainTarget.store(target, std::memory_order_relaxed);
  RepaintEditor();
}

// The module's current value of the phase switch, not the text it was handed.
void TBrovaneDataModule::PhaseParameterDisplay(vcl::TObject*, std::int32_t Index,
                                               std::string& PreDefined) {
  // Exactly 0.5 still reads "normal".
  PreDefined = GetParameter(Index) > 0.5f ? "invert" : "normal";
}

void TBrovaneDataModule::BrovaneDataModuleParameterProperties15CustomParameterDisplay(
    vcl::TObject*, std::int32_t, std::string& PreDefined) {
  PreDefined = "Normal";
}
