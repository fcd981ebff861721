#pragma once

// The editor's knob tables that need no form: how a drag moves a gain-like or a frequency
// knob, the steps of the frequency knobs, and the texts the read-out shows for them.

#include <cstdint>
#include <optional>
#include <string>

// A knob whose drag moves its value linearly (the gains and the bandwidth).
struct TGainKnob {
  std::uint8_t DragMode;
  std::int32_t Parameter;
  float Upper; // the lower limit is 0
  const char* DragLabel;
  const char* Unit;
};

// A frequency knob: continuous with Alt, in steps without.
struct TFrequencyKnob {
  std::uint8_t DragMode;
  std::int32_t Parameter;
  float Lower;
  float Upper;
  std::int32_t StepThreshold; // pixels of travel that make one step
};

// The knob that DragMode drags, or nil.
const TGainKnob* GainKnobOfDragMode(std::uint8_t dragMode);
const TFrequencyKnob* FrequencyKnobOfDragMode(std::uint8_t dragMode);

// The value that a step up or down sets from v; none when nothing is set.
std::optional<float> StepUp(const TFrequencyKnob& knob, float v);
std::optional<float> StepDown(const TFrequencyKnob& knob, float v);

// The read-out's texts of a frequency drag, from the value v.
std::string ContinuousText(const TFrequencyKnob& knob, float v);
std::string StepText(const TFrequencyKnob& knob, float v);
// A gain-like drag's text for the new value.
std::string GainDragText(const TGainKnob& knob, float value);

// What the read-out shows while the pointer rests on the knob of the parameter (0 to 13),
// from its value v; empty for another parameter.
std::string HoverKnobText(std::int32_t parameter, float v);
std::string PhaseHoverText(float v);

// The caption of a parameter armed for controller learning; none outside 0 to 14.
std::optional<std::string> LearnCaption(std::int32_t parameter);
