/*
 * Checks the texts and frequency steps of the editor's knobs against tables of expected results.
 * Hover texts are looked up by parameter number, whereas drag texts and steps go through a knob
 * found by its drag mode, so the two numberings must not be mixed. The fixture fixes the decimal
 * separator, which the formatted numbers depend on.
 */
#include "editor/BrovaneGUIKnobTexts.h"
#include "platform/rtl/decimal_separator.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class KnobTexts : public ::testing::Test {
protected:
  void SetUp() override {
    // Saved before it is overwritten, so that TearDown can put it back even after a test has
    // switched to a comma or stopped at a failed ASSERT.
    saved_ = rtl::DecimalSeparator();
    rtl::SetDecimalSeparator('.');
  }
  void TearDown() override { rtl::SetDecimalSeparator(saved_); }
  char saved_ = '.';
};

// Rounding can change the notation: 99.7 rounds up to 100 and reads 1E02, while exactly 100 reads
// 100. Trailing zeros are dropped, so 9.96 reads 10. Parameter 14 gives an empty text here.
TEST_F(KnobTexts, HoverTextsNameTheKnobAndItsValue) {
  const struct {
    std::int32_t parameter;
    float v;
    const char* text;
  } cases[] = {
      {0, 45.4f, "Low Freq: 45 Hz"},
      {0, 99.7f, "Low Freq: 1E02 Hz"},
      {0, 100, "Low Freq: 100 Hz"},
      {1, 9.96f, "Low Brov: 10 dB"},
      {2, 12.34f, "Low Pull: 12.3 dB"},
      {4, 0, "High Brov: 0 dB"},
      {5, 5, "Bandwidth: 5"},
      {3, 8500, "High Freq: 8.5 kHz"},
      {3, 12000, "High Freq: 12 kHz"},
      {6, 5000, "Attn Freq: 5 kHz"},
      {6, 12500, "Attn Freq: 12.5 kHz"},
      {7, 3, "Attn Pull: 3 dB"},
      {10, 1500, "Mid Freq: 1.5 kHz"},
      {10, 950, "Mid Freq: 950 Hz"},
      {8, 1000, "LMid Freq: 1 kHz"},
      {8, 250, "LMid Freq: 250 Hz"},
      {12, 2350, "HMid Freq: 2.35 kHz"},
      {11, 12, "Mid Pull: 12 dB"},
      {9, 18, "LMid Brov: 18 dB"},
      {13, 1, "HMid Brov: 1 dB"},
      {14, 1, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(HoverKnobText(c.parameter, c.v), c.text) << c.text;
  // The switch point itself still counts as normal.
  EXPECT_EQ(PhaseHoverText(0.5f), "Phase: normal");
  EXPECT_EQ(PhaseHoverText(0.51f), "Phase: inverted");
  rtl::SetDecimalSeparator(',');
  EXPECT_EQ(HoverKnobText(2, 12.34f), "Low Pull: 12,3 dB");
}

TEST_F(KnobTexts, GainDragsShowOneDecimalAndTheirOwnLabels) {
  ASSERT_TRUE(GainKnobOfDragMode(8));
  EXPECT_EQ(GainDragText(*GainKnobOfDragMode(8), 12), "Mid. Pull: 12.0 dB");
  EXPECT_EQ(GainDragText(*GainKnobOfDragMode(2), 18), "Low Pull: 18.0 dB");
  EXPECT_EQ(GainDragText(*GainKnobOfDragMode(7), 10), "Bandwidth: 10.0");
  EXPECT_EQ(GainKnobOfDragMode(7)->Upper, 10);
  // The first six modes belong to frequency knobs, so a gain lookup must come back empty for them.
  for (std::uint8_t mode : {3, 6, 9, 11, 13, 14, 16}) EXPECT_FALSE(GainKnobOfDragMode(mode));
}

// Values are matched to break points after rounding: 29.6 steps as 30 does, up to 60 and down to
// 20. At its ends mode 3 yields no step, while mode 6 returns the end itself, 16000 going up from
// 16000.
TEST_F(KnobTexts, FrequencyStepsLandOnTheirBreakPoints) {
  const struct {
    std::uint8_t dragMode;
    float v;
    std::optional<float> up, down;
  } cases[] = {
      {3, 45, 20, 100},         {3, 20, 30, std::nullopt},  {3, 30, 60, 20},
      {3, 60, 100, 30},         {3, 100, std::nullopt, 60}, {3, 29.6f, 60, 20},
      {6, 16000, 16000, 12000}, {6, 2000, 3000, 2000},      {6, 10000, 12000, 8000},
      {9, 999.7f, 1500, 700},   {9, 7000, 7000, 5000},      {9, 200, 300, 200},
      {11, 850, 1000, 700},     {11, 849, 1000, 500},       {13, 1500, 2000, 1500},
      {13, 5000, 5000, 4000},   {14, 7500, 20000, 5000},    {14, 15000, 20000, 10000},
  };
  for (const auto& c : cases) {
    const TFrequencyKnob* knob = FrequencyKnobOfDragMode(c.dragMode);
    ASSERT_TRUE(knob);
    EXPECT_EQ(StepUp(*knob, c.v), c.up) << int(c.dragMode) << " " << c.v;
    EXPECT_EQ(StepDown(*knob, c.v), c.down) << int(c.dragMode) << " " << c.v;
  }
}

// The same value may read differently in the two drag styles: 16000 gives 16.0 kHz when continuous
// but 16 kHz when stepped.
TEST_F(KnobTexts, FrequencyDragTextsPerKnob) {
  const struct {
    std::uint8_t dragMode;
    float v;
    const char* continuous;
    const char* step;
  } cases[] = {
      {3, 55.23f, "Low Freq: 55 Hz", "Low Freq: 55.2 Hz"},
      {6, 16000, "High Freq: 16.0 kHz", "High Freq: 16 kHz"},
      {6, 12000, "High Freq: 12.0 kHz", "High Freq: 12 kHz"},
      {9, 999.6f, "Mid Freq: 1E3 Hz", "Mid Freq: 1E03 Hz"},
      {9, 1500, "Mid Freq: 1.5 kHz", "Mid Freq: 1.5 kHz"},
      {11, 1000, "LMid Freq: 1 kHz", "LMid Freq: 1 kHz"},
      {11, 512.4f, "LMid Freq: 512 Hz", "LMid Freq: 512 Hz"},
      {13, 2345.6f, "HMid Freq: 2.35 kHz", "HMid Freq: 2.35 kHz"},
      {14, 20000, "Attn Freq: 20.0 kHz", "Attn Freq: 20 kHz"},
  };
  for (const auto& c : cases) {
    const TFrequencyKnob& knob = *FrequencyKnobOfDragMode(c.dragMode);
    EXPECT_EQ(ContinuousText(knob, c.v), c.continuous);
    EXPECT_EQ(StepText(knob, c.v), c.step);
  }
}

TEST(LearnCaptions, OneCaptionPerKnobParameter) {
  EXPECT_EQ(LearnCaption(0), "CC Learn: Low Freq");
  EXPECT_EQ(LearnCaption(5), "CC Learn: High B/W");
  EXPECT_EQ(LearnCaption(14), "CC Learn: Phase");
  // Just outside the valid range of 0 to 14 there is no caption at all, rather than an empty one.
  EXPECT_FALSE(LearnCaption(-1));
  EXPECT_FALSE(LearnCaption(15));
}

} // namespace
