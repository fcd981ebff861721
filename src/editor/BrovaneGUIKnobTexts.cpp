/*
 * Turns drag modes and parameter numbers into the limits, steps and read-out texts of the knobs. A
 * drag first looks up its table row by drag mode; a frequency row then goes to the step functions
 * for the next value and to one of the two text functions for display. Hover texts and learn
 * captions take the parameter number instead, which is a different numbering. Nothing here keeps
 * state: the tables are constant, and the results depend on the arguments alone.
 */
#include "editor/BrovaneGUIKnobTexts.h"

#include "platform/rtl/float_text.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/rounding.h"

#include <array>
#include <initializer_list>
#include <utility>

namespace {

// Drag mode and parameter must pair up as in kKnobTable: mode 4 moves parameter 1 in both. The
// labels carry their own spacing, since the text is joined without any.
constexpr std::array<TGainKnob, 8> kGainKnobs{{
    {2, 2, 18, "Low Pull: ", " dB"},
    {4, 1, 18, "Low Brov: ", " dB"},
    {5, 4, 18, "High Brov: ", " dB"},
    {7, 5, 10, "Bandwidth: ", ""},
    {8, 11, 18, "Mid. Pull: ", " dB"},
    {10, 9, 18, "LMid Brov: ", " dB"},
    {12, 13, 18, "HMid Brov: ", " dB"},
    {15, 7, 18, "Attn Pull: ", " dB"},
}};

// These equal the first field of the rows below and select the cases in the step and text
// functions.
constexpr std::uint8_t kLowFrequency = 3;
constexpr std::uint8_t kHighFrequency = 6;
constexpr std::uint8_t kMidFrequency = 9;
constexpr std::uint8_t kLowMidFrequency = 11;
constexpr std::uint8_t kHighMidFrequency = 13;
constexpr std::uint8_t kAttenuationFrequency = 14;

// The two knobs with a threshold of 10 have the longest ladders, 8 and 11 steps; those with 20
// have 3 to 5.
constexpr std::array<TFrequencyKnob, 6> kFrequencyKnobs{{
    {kLowFrequency, 0, 20, 100, 20},
    {kHighFrequency, 3, 2000, 16000, 10},
    {kMidFrequency, 10, 200, 7000, 10},
    {kLowMidFrequency, 8, 200, 1000, 20},
    {kHighMidFrequency, 12, 1500, 5000, 20},
    {kAttenuationFrequency, 6, 5000, 20000, 20},
}};

// Break points: the first entry whose bound v lies below gives the value; else the last.
using TBreakPoints = std::initializer_list<std::pair<float, float>>;

// The bounds must ascend, as the scan stops at the first hit. The comparison is strict, so a value
// equal to a bound falls to the next entry; NaN is below nothing and gets the last value.
float FirstBelow(TBreakPoints points, float otherwise, float v) {
  for (const auto& [bound, value] : points)
    if (v < bound) return value;
  return otherwise;
}

// Works by exact match after rounding instead of by break points. At either end it returns none,
// where the other ladders return their end value again: 100 stepped up gives none, 60 gives 100.
std::optional<float> LowFrequencyStep(float v, bool up) {
  constexpr float kSteps[] = {20, 30, 60, 100};
  const std::int32_t r = rtl::RoundHalfEven(v);
  for (int i = 0; i < 4; ++i) {
    if (r != static_cast<std::int32_t>(kSteps[i])) continue;
    const int next = up ? i + 1 : i - 1;
    if (next < 0 || next > 3) return std::nullopt;
    return kSteps[next];
  }
  return up ? 20.0f : 100.0f;
}

// v × 0.001, formed in extended precision.
long double Kilo(float v) {
  return rtl::InExtendedPrecision([](float x) { return static_cast<long double>(x) * 0.001L; }, v);
}

std::string General(long double value, int precision, int digits) {
  return rtl::FormatGeneral(value, precision, digits);
}

std::string Fixed(long double value, int precision, int decimals) {
  return rtl::FormatFixed(value, precision, decimals);
}

// Two significant digits serve up to 10 and three above it, so 9.87 reads 9.9 and 12.34 reads
// 12.3.
std::string GainText(float v) {
  return General(v, v > 10 ? 3 : 2, 2);
}

// The mid bands read in kHz from 1000 Hz up.
std::string HzOrKiloHzText(const std::string& label, float v, int kiloPrecision) {
  return v >= 1000 ? label + General(Kilo(v), kiloPrecision, 2) + " kHz"
                   : label + General(v, 3, 2) + " Hz";
}

} // namespace

// The result points into the constant table, so it stays valid and is not the caller's to free.
// Modes of frequency knobs, 0 and the read-out's 16 give null.
const TGainKnob* GainKnobOfDragMode(std::uint8_t dragMode) {
  for (const TGainKnob& knob : kGainKnobs)
    if (knob.DragMode == dragMode) return &knob;
  return nullptr;
}

const TFrequencyKnob* FrequencyKnobOfDragMode(std::uint8_t dragMode) {
  for (const TFrequencyKnob& knob : kFrequencyKnobs)
    if (knob.DragMode == dragMode) return &knob;
  return nullptr;
}

// The bounds lie between neighbouring steps, so a value left by a continuous drag counts as the
// step of its interval and moves on from there. On the high knob 2600 counts as 3000: it is not
// below 2500 but is below 3500, and gives 4000. At the top the result is the top step again.
std::optional<float> StepUp(const TFrequencyKnob& knob, float v) {
  switch (knob.DragMode) {
  case kLowFrequency:
    return LowFrequencyStep(v, true);
  case kHighFrequency:
    return FirstBelow(
        {{2500, 3000}, {3500, 4000}, {4500, 5000}, {7000, 8000}, {9000, 10000}, {11000, 12000}},
        16000, v);
  case kMidFrequency:
    return FirstBelow({{250, 300},
                       {400, 500},
                       {600, 700},
                       {800, 1000},
                       {1250, 1500},
                       {1750, 2000},
                       {2500, 3000},
                       {3500, 4000},
                       {4500, 5000}},
                      7000, v);
  case kLowMidFrequency:
    return FirstBelow({{250, 300}, {400, 500}, {600, 700}}, 1000, v);
  case kHighMidFrequency:
    return FirstBelow({{1750, 2000}, {2500, 3000}, {3500, 4000}}, 5000, v);
  case kAttenuationFrequency:
    return FirstBelow({{7500, 10000}}, 20000, v);
  default:
    return std::nullopt;
  }
}

// Uses the same intervals as StepUp with the value one step lower: 2600 on the high knob is below
// 3500 and gives 2000. The lowest bound of StepUp is left out, because the two lowest steps both
// lead to the bottom. A new step needs a change in both functions.
std::optional<float> StepDown(const TFrequencyKnob& knob, float v) {
  switch (knob.DragMode) {
  case kLowFrequency:
    return LowFrequencyStep(v, false);
  case kHighFrequency:
    return FirstBelow(
        {{3500, 2000}, {4500, 3000}, {7000, 4000}, {9000, 5000}, {11000, 8000}, {14000, 10000}},
        12000, v);
  case kMidFrequency:
    return FirstBelow({{400, 200},
                       {600, 300},
                       {800, 500},
                       {1250, 700},
                       {1750, 1000},
                       {2500, 1500},
                       {3500, 2000},
                       {4500, 3000},
                       {6000, 4000}},
                      5000, v);
  case kLowMidFrequency:
    return FirstBelow({{400, 200}, {600, 300}, {850, 500}}, 700, v);
  case kHighMidFrequency:
    return FirstBelow({{2500, 1500}, {3500, 2000}, {4500, 3000}}, 4000, v);
  case kAttenuationFrequency:
    return FirstBelow({{15000, 5000}}, 10000, v);
  default:
    return std::nullopt;
  }
}

// Fixed decimals keep trailing zeros, so 2000 on the high knob reads 2.0 kHz here and 2 kHz in
// StepText.
std::string ContinuousText(const TFrequencyKnob& knob, float v) {
  switch (knob.DragMode) {
  case kLowFrequency:
    return "Low Freq: " + General(rtl::RoundHalfEven(v), 3, 2) + " Hz";
  case kHighFrequency:
    return "High Freq: " + Fixed(Kilo(v), 3, 1) + " kHz";
  case kMidFrequency:
    return v >= 1000 ? "Mid Freq: " + Fixed(Kilo(v), 2, 1) + " kHz"
                     : "Mid Freq: " + Fixed(v, 3, 0) + " Hz";
  case kLowMidFrequency:
    // The row's upper limit is 1000, so the kHz form needs no decimals: it shows 1 kHz.
    return v >= 1000 ? "LMid Freq: " + Fixed(Kilo(v), 3, 0) + " kHz"
                     : "LMid Freq: " + Fixed(v, 3, 0) + " Hz";
  case kHighMidFrequency:
    return "HMid Freq: " + Fixed(Kilo(v), 3, 2) + " kHz";
  default:
    return "Attn Freq: " + Fixed(Kilo(v), 3, 1) + " kHz";
  }
}

// General format drops trailing zeros, which suits the round step values: 1500 reads 1.5 kHz and
// 2000 reads 2 kHz.
std::string StepText(const TFrequencyKnob& knob, float v) {
  switch (knob.DragMode) {
  case kLowFrequency:
    return "Low Freq: " + General(v, 3, 2) + " Hz";
  case kHighFrequency:
    return "High Freq: " + General(Kilo(v), 2, 1) + " kHz";
  case kMidFrequency:
    return HzOrKiloHzText("Mid Freq: ", v, 3);
  case kLowMidFrequency:
    return HzOrKiloHzText("LMid Freq: ", v, 3);
  case kHighMidFrequency:
    return "HMid Freq: " + General(Kilo(v), 3, 2) + " kHz";
  default:
    return "Attn Freq: " + General(Kilo(v), 3, 2) + " kHz";
  }
}

std::string GainDragText(const TGainKnob& knob, float value) {
  return knob.DragLabel + Fixed(value, 3, 1) + knob.Unit;
}

// Where the precision depends on the value, it grows so that the whole part still fits: 100 Hz
// needs three digits, and 12500 reads 12.5 kHz.
std::string HoverKnobText(std::int32_t parameter, float v) {
  switch (parameter) {
  case 0:
    return "Low Freq: " + General(v, v >= 100 ? 3 : 2, 2) + " Hz";
  case 1:
    return "Low Brov: " + GainText(v) + " dB";
  case 2:
    return "Low Pull: " + GainText(v) + " dB";
  case 3:
    return "High Freq: " + General(Kilo(v), v >= 10000 ? 3 : 2, 2) + " kHz";
  case 4:
    return "High Brov: " + GainText(v) + " dB";
  case 5:
    return "Bandwidth: " + General(v, 2, 2);
  case 6:
    return "Attn Freq: " + General(Kilo(v), v < 10000 ? 2 : 3, 2) + " kHz";
  case 7:
    return "Attn Pull: " + GainText(v) + " dB";
  case 8:
    return HzOrKiloHzText("LMid Freq: ", v, 3);
  case 9:
    return "LMid Brov: " + GainText(v) + " dB";
  case 10:
    return HzOrKiloHzText("Mid Freq: ", v, 2);
  case 11:
    return "Mid Pull: " + GainText(v) + " dB";
  case 12:
    return "HMid Freq: " + General(Kilo(v), 3, 2) + " kHz";
  case 13:
    return "HMid Brov: " + GainText(v) + " dB";
  default:
    return {};
  }
}

std::string PhaseHoverText(float v) {
  // Same threshold as the phase knob's frame, so text and picture agree; exactly 0.5 is normal.
  return v > 0.5f ? "Phase: inverted" : "Phase: normal";
}

std::optional<std::string> LearnCaption(std::int32_t parameter) {
  // Indexed by parameter number, so the order is fixed.
  static constexpr std::array<const char*, 15> kCaptions{
      "CC Learn: Low Freq",  "CC Learn: Low Brov",  "CC Learn: Low Pull",  "CC Learn: High Freq",
      "CC Learn: High Brov", "CC Learn: High B/W",  "CC Learn: Attn Freq", "CC Learn: Attn Pull",
      "CC Learn: LMid Freq", "CC Learn: LMid Brov", "CC Learn: Mid Freq",  "CC Learn: Mid Pull",
      "CC Learn: HMid Freq", "CC Learn: HMid Brov", "CC Learn: Phase"};
  // The test for negative numbers must precede the cast, which would turn them into huge indexes.
  if (parameter < 0 || parameter >= static_cast<std::int32_t>(kCaptions.size()))
    return std::nullopt;
  return kCaptions[static_cast<std::size_t>(parameter)];
}
