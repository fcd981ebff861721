/*
 * Paints the editor into its buffer and compares the pixels with synthetic skins. A tick lowers
 * AnimationCounter, and the next paint uses it to move the drawn knob values towards the real ones
 * and to fade the text in. Tests that want the knobs at rest therefore set it to 0 before they
 * paint. DisplayedValues keeps the drawn values between paints, so the order of ticks and paints
 * matters. The synthetic strips code the frame number into their pixels, which lets a test read
 * back the frame a knob shows.
 */
#include "EditorFixture.h"
#include "SyntheticSkins.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUISkins.h"
#include "platform/gfx/blend.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <string>

namespace {

constexpr gfx::TColor32 kInk = 0xFF373C3C;
constexpr gfx::TRect kGlass{193, 86, 193 + 156, 86 + 33};

class EditorPaintTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    editor_ = &OpenEditor();
  }
  TFmBrovane& Editor() { return *editor_; }
  // The buffer's read-out after a paint with text, at the counter.
  gfx::TBitmap32 PaintText(const std::string& text, std::int32_t counter) {
    Editor().LcdText = text;
    Editor().AnimationCounter = counter;
    // Returned as a copy, so that the pictures of several paints can be kept and compared.
    return Paint(Editor());
  }

  TFmBrovane* editor_ = nullptr;
};

TEST(KnobFrame, FramesAtTheEndsOfEveryRange) {
  struct Case {
    std::int32_t parameter;
    float value;
    std::int32_t frame;
  };
  // The strips have 63 frames, so 1000 stops at 62 and -5 at 0, while a NaN is treated like a gain
  // of 0 and gives frame 6. The phase changes its frame only above 0.5. A frequency of 0 gives
  // frame 0, and so do parameters 15 and 16.
  for (const Case c : {
           Case{2, 0, 6},
           {2, 18, 57},
           {1, 9, 31},
           {5, 0, 6},
           {5, 10, 56},
           {14, 0, 26},
           {14, 0.5f, 26},
           {14, 0.51f, 38},
           {14, 1, 38},
           {0, 20, 22},
           {0, 100, 56},
           {3, 2000, 5},
           {3, 16000, 41},
           {10, 200, 5},
           {10, 7000, 57},
           {8, 200, 7},
           {8, 1000, 53},
           {12, 1500, 6},
           {12, 5000, 54},
           {6, 5000, 22},
           {6, 20000, 41},
           {0, 0, 0},
           {3, 0, 0},
           {6, 0, 0},
           {15, 5, 0},
           {16, 0.5f, 0},
           {2, 1000, 62},
           {2, -5, 0},
           {2, std::numeric_limits<float>::quiet_NaN(), 6},
       })
    EXPECT_EQ(KnobFrame(c.parameter, c.value), c.frame) << c.parameter << " at " << c.value;
}

TEST_F(EditorPaintTest, TiesOnTheBandwidthKnobShowTheEvenFrame) {
  const TKnob& bandwidth = kKnobTable[5];
  const int centre = kBigFrameSize / 2;
  // The bandwidth frame is 6 + 5 * value, so these values fall on 8.5, 13.5 and 18.5. Ties go to
  // the even neighbour, 8, 14 and 18, where rounding half up would give 9, 14 and 19.
  for (const auto& [value, frame] : {std::pair{0.5f, 8}, {1.5f, 14}, {2.5f, 18}}) {
    EXPECT_EQ(KnobFrame(5, value), frame) << value;
    Module().SetParameter(5, value);
    Editor().AnimationCounter = 0;
    const gfx::TBitmap32& buffer = Paint(Editor());
    EXPECT_EQ(synthetic_skins::FrameOfPixel(
                  buffer.Pixel(bandwidth.Rect.Left + centre, bandwidth.Rect.Top + centre)),
              frame)
        << value;
  }
}

TEST_F(EditorPaintTest, KnobFrameIndexReadsTheDisplayedValues) {
  Editor().DisplayedValues.fill(0);
  EXPECT_EQ(Editor().KnobFrameIndex(0), 0); // frequency still at its initial 0
  EXPECT_EQ(Editor().KnobFrameIndex(2), 6);
  Editor().DisplayedValues[14] = 0.5f;
  EXPECT_EQ(Editor().KnobFrameIndex(14), 26);
  Editor().DisplayedValues[15] = 10;
  EXPECT_EQ(Editor().KnobFrameIndex(15), 0);
  // An index beyond the array must give 0 instead of reading past its end.
  EXPECT_EQ(Editor().KnobFrameIndex(1000), 0);
}

// Where the knob alone lies over the face: no other knob, no glass.
bool Uncovered(int knob, int x, int y) {
  if (gfx::PtInRect(kGlass, x, y) || y >= 262) return false;
  // The neighbours count with their whole rectangles, clear corners included, so a point where
  // only this knob is visible may be skipped too.
  for (int other = 0; other < kKnobCount; ++other)
    if (other != knob && gfx::PtInRect(kKnobTable[static_cast<std::size_t>(other)].Rect, x, y))
      return false;
  return true;
}

TEST_F(EditorPaintTest, EveryKnobShowsTheFrameOfItsValueBlendedOverTheFace) {
  const gfx::TBitmap32 face = synthetic_skins::Face();
  for (const std::int32_t program : {0, 7, 25, 44}) {
    Module().SetCurrentProgram(program);
    Editor().AnimationCounter = 0;
    const gfx::TBitmap32& buffer = Paint(Editor());
    // Counts the points compared, since the loop would otherwise pass even if it skipped them all.
    int checked = 0;
    for (int knob = 0; knob < kKnobCount; ++knob) {
      const TKnob& entry = kKnobTable[static_cast<std::size_t>(knob)];
      const int size = FrameSize(entry.Strip);
      const gfx::TBitmap32& strip = entry.Strip == TKnobStrip::ksBig ? *EditorSkins().SkinBigKnob
                                                                     : *EditorSkins().SkinSmallKnob;
      const int frame = KnobFrame(entry.Parameter, Module().GetParameter(entry.Parameter));
      // The opaque centre shows the frame itself, the half-transparent ring the blend.
      for (const int dx : {size / 2, 4}) {
        const int x = entry.Rect.Left + dx, y = entry.Rect.Top + size / 2;
        if (!Uncovered(knob, x, y)) continue;
        // Frames lie one below the other, so frame 6 of the big strip has its middle at row 6 * 93
        // + 46 = 604.
        const gfx::TColor32 source = strip.Pixel(dx, frame * size + size / 2);
        EXPECT_EQ(buffer.Pixel(x, y), gfx::BlendPixel(source, face.Pixel(x, y), 255))
            << "program " << program << " knob " << knob << " at " << x << "," << y;
        ++checked;
      }
      if (Uncovered(knob, entry.Rect.Left + size / 2, entry.Rect.Top + size / 2)) {
        EXPECT_EQ(synthetic_skins::FrameOfPixel(
                      buffer.Pixel(entry.Rect.Left + size / 2, entry.Rect.Top + size / 2)),
                  frame)
            << "program " << program << " knob " << knob;
      }
    }
    EXPECT_GE(checked, 20);
  }
}

TEST_F(EditorPaintTest, AFirstPaintAtTheStartOfAGlideShowsTheInitialZeros) {
  Module().SetCurrentProgram(7);
  Editor().AnimationCounter = 11;
  // Puts the drawn values back to their initial zeros. At 11 the paint moves nothing, so each knob
  // keeps its frame for 0: 0 for frequencies, 26 for the phase and 6 for the rest.
  Editor().DisplayedValues.fill(0);
  Paint(Editor());
  for (const TKnob& knob : kKnobTable) {
    const std::int32_t expected = knob.Formula == TFrameFormula::ffFrequency ? 0
                                  : knob.Formula == TFrameFormula::ffPhase   ? 26
                                                                             : 6;
    EXPECT_EQ(Editor().KnobFrameIndex(static_cast<std::uint32_t>(knob.Parameter)), expected)
        << knob.Parameter;
  }
}

// With n ticks left, n/11 of the remaining way stays. From 0 towards 18 the first tick leaves 18 *
// 10 / 11 = 16.36, so 1.64 is drawn; the next leaves 16.36 * 9 / 11 = 13.39. The share applies to
// what is left, not to the whole way.
TEST(Glide, TheDrawnValueMovesAShareOfTheRemainingWayPerTick) {
  float displayed = 0;
  float remaining = 18;
  for (std::int32_t n = 10; n >= 1; --n) {
    displayed = GlideDisplayedValue(displayed, 18, n);
    EXPECT_NEAR(18 - displayed, remaining * static_cast<float>(n) / 11, 1e-4f) << n;
    remaining = 18 - displayed;
  }
  EXPECT_EQ(GlideDisplayedValue(displayed, 18, 0), 18.0f);
  EXPECT_EQ(GlideDisplayedValue(3, 18, 11), 3.0f); // a paint before the first tick
}

// Eleven ticks to go from where the drawn values stand: each tick's paint moves them 1/11,
// 2/11, ... 10/11 of the remaining way, and the last one snaps them to the real values.
TEST_F(EditorPaintTest, EachTicksPaintGlidesTheDrawnValuesFromWhereTheyStand) {
  Module().SetParameter(1, 15);
  Module().SetParameter(2, 0);
  // Both ways are 11 long, one up from 4 to 15 and one down from 11 to 0, so one remaining length
  // checks both, and the first tick moves each value by 1.
  Editor().DisplayedValues[1] = 4;
  Editor().DisplayedValues[2] = 11;
  Editor().AnimationCounter = 11;
  Paint(Editor()); // before the first tick nothing moves
  EXPECT_EQ(Editor().DisplayedValues[1], 4.0f);
  EXPECT_EQ(Editor().DisplayedValues[2], 11.0f);
  float remaining = 11;
  for (std::int32_t n = 10; n >= 1; --n) {
    Editor().TimerTimer(Editor().Timer);
    ASSERT_EQ(Editor().AnimationCounter, n);
    Paint(Editor());
    remaining = remaining * static_cast<float>(n) / 11;
    EXPECT_NEAR(Editor().DisplayedValues[1], 15 - remaining, 1e-4f) << n;
    EXPECT_NEAR(Editor().DisplayedValues[2], remaining, 1e-4f) << n;
    if (n == 10) {
      EXPECT_NEAR(Editor().DisplayedValues[1], 5.0f, 1e-5f);
      EXPECT_NEAR(Editor().DisplayedValues[2], 10.0f, 1e-5f);
    }
  }
  // After ten ticks about 0.0015 is still missing. At 0 the paint takes the real value itself, so
  // the checks can ask for equality.
  Editor().TimerTimer(Editor().Timer);
  Paint(Editor());
  EXPECT_EQ(Editor().DisplayedValues[1], 15.0f);
  EXPECT_EQ(Editor().DisplayedValues[2], 0.0f);
}

// The alpha is 51 for each tick since 11, held at 255 from the fifth on: at 8, three ticks give
// 153.
TEST(LcdFade, AlphaOverTheFirstFiveTicks) {
  const std::pair<std::int32_t, int> cases[] = {{11, 0},  {10, 51}, {9, 102}, {8, 153},
                                                {7, 204}, {6, 255}, {5, 255}, {0, 255}};
  for (const auto& [counter, alpha] : cases) EXPECT_EQ(LcdTextAlpha(counter), alpha) << counter;
}

bool SameInRect(const gfx::TBitmap32& a, const gfx::TBitmap32& b, const gfx::TRect& r) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

TEST_F(EditorPaintTest, TheReadOutTextLiesInsideTheReadOutAndFadesIn) {
  // Both pictures are painted at counter 0, with the knobs at their real values, so they differ in
  // the text alone.
  const gfx::TBitmap32 empty = PaintText("", 0);
  const gfx::TBitmap32 shown = PaintText("Default", 0);
  int inked = 0;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x)
      if (shown.Pixel(x, y) != empty.Pixel(x, y)) {
        ++inked;
        EXPECT_TRUE(gfx::PtInRect(kLcdRect, x, y)) << x << "," << y;
      }
  EXPECT_GT(inked, 20);
  EXPECT_TRUE(SameInRect(PaintText("Default", 11), empty, kLcdRect)); // alpha 0
  EXPECT_TRUE(SameInRect(PaintText("Default", 6), shown, kLcdRect));  // alpha 255 from here
  EXPECT_FALSE(SameInRect(PaintText("Default", 9), shown, kLcdRect));
}

// What the read-out shows, drawn here from the face up: text runs and caret lines in the order
// given, then the glass. The font's own renderer draws the runs, so that only the places where
// the editor puts them are tested, not the glyphs.
struct Stroke {
  int x;
  std::string text;
  gfx::TColor32 color = kInk;
  bool caret = false; // a line from y 92 to 104 instead of the text
};

Stroke CaretAt(int x) {
  return {x, {}, kInk, true};
}

gfx::TBitmap32 ExpectedReadOut(const gfx::TFont32& font, std::initializer_list<Stroke> strokes) {
  // The knobs are left out, so only the area of the read-out can be compared with a real paint.
  gfx::TBitmap32 picture = synthetic_skins::Face();
  for (const Stroke& stroke : strokes)
    if (stroke.caret)
      picture.VertLine(stroke.x, 92, 104, stroke.color);
    else
      font.RenderText(picture, stroke.x, 92, stroke.text, stroke.color);
  picture.Draw(kGlass.Left, kGlass.Top, synthetic_skins::Glass());
  return picture;
}

constexpr char kName[] = "Drums: Monster Kick";

TEST_F(EditorPaintTest, TheReadOutTextIsCentredOn262AndFadesIn) {
  const gfx::TFont32& font = Editor().Background->BufferFont();
  ASSERT_TRUE(font.Available());
  const int x = 262 - font.TextWidth(kName) / 2;
  // If the text left no trace in the expected picture, the comparisons below would also accept a
  // paint without it.
  ASSERT_FALSE(SameInRect(ExpectedReadOut(font, {{x, kName}}), ExpectedReadOut(font, {}),
                          kLcdRect)); // the text shows
  for (const auto& [counter, alpha] :
       {std::pair{11, 0u}, {10, 51u}, {8, 153u}, {6, 255u}, {3, 255u}, {0, 255u}}) {
    // Puts the fade's alpha in the top byte: at counter 8 this makes 0x99373C3C, as 153 is 99 in
    // hexadecimal.
    const gfx::TColor32 ink = alpha << 24 | (kInk & 0xFFFFFF);
    EXPECT_TRUE(
        SameInRect(PaintText(kName, counter), ExpectedReadOut(font, {{x, kName, ink}}), kLcdRect))
        << "counter " << counter;
  }
}

TEST_F(EditorPaintTest, RenameModeDrawsHeadCaretAndTailAtTheirPlaces) {
  const gfx::TFont32& font = Editor().Background->BufferFont();
  ASSERT_TRUE(font.Available());
  const std::string name = kName;
  // The name is 102 pixels wide, so x0 is 258 - 51 = 207. With the caret at 0 the line stands at
  // 209 and the text at 211.
  const int x0 = 258 - font.TextWidth(name) / 2;
  Editor().Edit->Text = name;
  // A visible edit field switches the read-out to rename mode. The counter of 11 in the paints
  // below would leave ordinary text invisible, but here the text does not fade.
  Editor().Edit->Visible = true;
  // The caret at 0 stands at x0 + 2, and the whole text at x0 + 4: where it stands at rest.
  Editor().Edit->SelStart = 0;
  EXPECT_TRUE(SameInRect(
      PaintText(name, 11),
      ExpectedReadOut(font, {CaretAt(x0 + 2), {262 - font.TextWidth(name) / 2, name}}), kLcdRect));
  // The head's width in the read-out's font, and the caret's distance hw from the text's left
  // end, 1.05 times that width rounded: "Drums:" is 32 pixels wide (33.6), "Drums: " 36 (37.8)
  // and the whole name 102 (107.1).
  const struct {
    std::size_t caret;
    int headWidth;
    int hw;
  } cases[] = {{6, 32, 34}, {7, 36, 38}, {19, 102, 107}};
  for (const auto& c : cases) {
    const std::string head = name.substr(0, c.caret), tail = name.substr(c.caret);
    ASSERT_EQ(font.TextWidth(head), c.headWidth) << "\"" << head << "\"";
    Editor().Edit->SelStart = static_cast<std::int32_t>(c.caret);
    // With the caret after "Drums:" the head starts at 207, the line stands at 207 + 2 + 34 = 243,
    // and the tail starts at 245.
    EXPECT_TRUE(SameInRect(
        PaintText(name, 11),
        ExpectedReadOut(font, {{x0, head}, CaretAt(x0 + 2 + c.hw), {x0 + 4 + c.hw, tail}}),
        kLcdRect))
        << "caret at " << c.caret;
  }
}

TEST_F(EditorPaintTest, RenameModeWithATextWiderThanTheBufferIsClipped) {
  Editor().Edit->Visible = true;
  // Half of this width is more than 258, so the text starts left of the buffer, and the caret at
  // its end falls outside as well.
  Editor().Edit->Text = std::string(300, 'W');
  Editor().Edit->SelStart = 300;
  const gfx::TBitmap32& buffer = PaintText(std::string(300, 'W'), 0);
  EXPECT_EQ(buffer.Width(), 653);
  // A caret placed beyond a shorter read-out text stays at its end.
  Editor().LcdText = "ab";
  // SelStart is still 300 while the text has two characters. Nothing is compared here; the paint
  // only has to come through.
  Paint(Editor());
}

TEST_F(EditorPaintTest, AbsentSkinsAreNotDrawnAndNothingOfAnEarlierBufferSurvives) {
  // Fills the buffer with a whole picture, so that the black expected below proves that the next
  // paint starts afresh.
  Paint(Editor());
  synthetic_skins::Clear();
  const gfx::TBitmap32& buffer = PaintText("", 0);
  EXPECT_EQ(buffer.Pixel(50, 80), 0xFF000000u);
  EXPECT_EQ(buffer.Pixel(600, 80), 0xFF000000u);
}

TEST_F(EditorPaintTest, ShortStripsAreNeverReadBeyondTheirEnd) {
  // Two frames only, while every value asks for a frame further down.
  EditorSkins().SkinBigKnob =
      std::make_unique<gfx::TBitmap32>(StackFrames(synthetic_skins::KnobStripImage(93, 2), 2));
  // 18 asks for frame 57 on the Low Pull knob, while the strip ends after 2 * 93 = 186 rows. The
  // knob is then left out and the face shows.
  for (std::int32_t i = 0; i < 16; ++i) Module().SetParameter(i, 18);
  const gfx::TBitmap32 face = synthetic_skins::Face();
  const gfx::TBitmap32& buffer = PaintText("", 0);
  const TKnob& lowPull = kKnobTable[0];
  EXPECT_EQ(buffer.Pixel(lowPull.Rect.Left + 46, lowPull.Rect.Top + 46),
            face.Pixel(lowPull.Rect.Left + 46, lowPull.Rect.Top + 46));
}

TEST_F(EditorPaintTest, RepaintRequestsFollowTheTimersRhythm) {
  struct Case {
    std::int32_t before;
    std::int32_t afterRequest;
  };
  // A request sets the counter only when it stands at 0. A running 11 is kept, so a fade or glide
  // is not cut short.
  for (const Case c : {Case{0, 1}, {1, 1}, {11, 11}}) {
    Editor().AnimationCounter = c.before;
    Editor().RequestRepaint();
    EXPECT_EQ(Editor().AnimationCounter, c.afterRequest);
  }
  // Makes the buffer valid, so that the ticks below show whether they spoil it.
  Paint(Editor());
  Editor().AnimationCounter = 0;
  Editor().TimerTimer(Editor().Timer);
  EXPECT_TRUE(Editor().Background->BufferValid()); // idle: no repaint
  Editor().AnimationCounter = 2;
  Editor().TimerTimer(Editor().Timer);
  EXPECT_EQ(Editor().AnimationCounter, 1);
  EXPECT_FALSE(Editor().Background->BufferValid());
}

} // namespace
