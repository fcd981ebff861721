/*
 * Maps a parameter's value to a film strip frame: KnobFrame finds the table row, applies its
 * formula in extended precision and clamps the result to the strip.
 */
#include "editor/BrovaneGUIKnobs.h"

#include "framework/DDSPBase.h"
#include "platform/rtl/fpu.h"

#include <algorithm>
#include <cmath>

namespace {

// Round half to even, with the values far outside the frames (and NaN) kept finite.
std::int32_t RoundClamped(long double value) {
  // Clamping passes NaN through, and converting it to an integer has no defined result, so it is
  // caught first.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(std::lrint(std::clamp(value, -1000.0L, 1000.0L)));
}

std::int32_t UnclampedFrame(const TKnob& knob, float value) {
  switch (knob.Formula) {
  case TFrameFormula::ffGain:
    // A gain of 18 gives 50.58, rounded to 51, hence frame 57.
    return RoundClamped(2.81L * value) + 6;
  case TFrameFormula::ffBandwidth:
    return RoundClamped(5.0L * value) + 6;
  case TFrameFormula::ffFrequency:
    // Leaves before the offset is added, so zero shows frame 0 on every frequency knob.
    if (value == 0) return 0;
    return RoundClamped(static_cast<long double>(knob.Multiplier) * FrequencyToScale(value)) +
           knob.Offset;
  case TFrameFormula::ffPhase:
    return value > 0.5f ? 38 : 26;
  }
  return 0;
}

} // namespace

const TKnob* KnobOfParameter(std::int32_t parameter) {
  for (const TKnob& knob : kKnobTable)
    if (knob.Parameter == parameter) return &knob;
  return nullptr;
}

std::int32_t KnobFrame(std::int32_t parameter, float value) {
  const TKnob* knob = KnobOfParameter(parameter);
  if (!knob) return 0;
  const std::int32_t frame =
      rtl::InExtendedPrecision([knob](float v) { return UnclampedFrame(*knob, v); }, value);
  return std::clamp(frame, 0, kFrameCount - 1);
}
