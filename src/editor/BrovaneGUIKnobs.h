#pragma once

// The editor's knob table: where each knob sits, which parameter it shows, from which film
// strip it is cut and how a value picks its frame. Knob numbers index the table.

#include "platform/gfx/rect.h"

#include <array>
#include <cstdint>

enum class TKnobStrip { ksBig, ksSmall };

// How a parameter's value becomes a frame before clamping.
enum class TFrameFormula {
  ffGain,      // Round(2.81 v) + 6
  ffBandwidth, // Round(5 v) + 6
  ffFrequency, // Round(Multiplier S(v)) + Offset, S = FrequencyToScale
  ffPhase,     // 38 when v > 0.5, else 26
};

struct TKnob {
  std::int32_t Parameter;
  gfx::TRect Rect; // Bottom as drawn from a strip of the expected frame size
  TKnobStrip Strip;
  std::uint8_t DragMode; // 0: a press toggles it instead
  TFrameFormula Formula;
  std::int32_t Multiplier = 0;
  std::int32_t Offset = 0;
};

inline constexpr int kKnobCount = 15;
inline constexpr int kFrameCount = 63;
inline constexpr int kBigFrameSize = 93;
inline constexpr int kSmallFrameSize = 76;
inline constexpr std::uint8_t kLcdDragMode = 16;
inline constexpr gfx::TRect kLcdRect{195, 88, 335, 109};

inline constexpr std::array<TKnob, kKnobCount> kKnobTable{{
    {2, {11, 38, 104, 131}, TKnobStrip::ksBig, 2, TFrameFormula::ffGain},
    {0, {72, 90, 148, 166}, TKnobStrip::ksSmall, 3, TFrameFormula::ffFrequency, 148, 22},
    {1, {117, 129, 210, 222}, TKnobStrip::ksBig, 4, TFrameFormula::ffGain},
    {4, {318, 129, 411, 222}, TKnobStrip::ksBig, 5, TFrameFormula::ffGain},
    {3, {378, 89, 454, 165}, TKnobStrip::ksSmall, 6, TFrameFormula::ffFrequency, 120, -75},
    {5, {424, 38, 517, 131}, TKnobStrip::ksBig, 7, TFrameFormula::ffBandwidth},
    {11, {216, 109, 309, 202}, TKnobStrip::ksBig, 8, TFrameFormula::ffGain},
    {10, {227, 193, 303, 269}, TKnobStrip::ksSmall, 9, TFrameFormula::ffFrequency, 100, -28},
    {9, {112, 0, 205, 93}, TKnobStrip::ksBig, 10, TFrameFormula::ffGain},
    {8, {190, 6, 266, 82}, TKnobStrip::ksSmall, 11, TFrameFormula::ffFrequency, 200, -60},
    {13, {320, 0, 413, 93}, TKnobStrip::ksBig, 12, TFrameFormula::ffGain},
    {12, {262, 6, 338, 82}, TKnobStrip::ksSmall, 13, TFrameFormula::ffFrequency, 275, -166},
    {6, {508, 90, 584, 166}, TKnobStrip::ksSmall, 14, TFrameFormula::ffFrequency, 96, -55},
    {7, {450, 129, 543, 222}, TKnobStrip::ksBig, 15, TFrameFormula::ffGain},
    {14, {564, 44, 640, 120}, TKnobStrip::ksSmall, 0, TFrameFormula::ffPhase},
}};

// The knobs in the order they are painted: by parameters 2, 0, 1, 3, 4, ... 14, so that
// overlapping knobs are covered by those painted after them.
inline constexpr std::array<int, kKnobCount> kKnobPaintOrder{0, 1, 2, 4, 3,  5,  12, 13,
                                                             9, 8, 7, 6, 11, 10, 14};

constexpr int FrameSize(TKnobStrip strip) {
  return strip == TKnobStrip::ksBig ? kBigFrameSize : kSmallFrameSize;
}

// The knob that shows the parameter, or nil (parameters 15 and 16 have none).
const TKnob* KnobOfParameter(std::int32_t parameter);

// The frame 0..62 that shows value on the parameter's knob; 0 for a parameter without a knob
// and for a frequency knob at exactly 0.
std::int32_t KnobFrame(std::int32_t parameter, float value);
