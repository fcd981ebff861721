// The about screen: its picture, the credits' fades and scroll, and the way back.

#include "GestureFixture.h"
#include "SyntheticSkins.h"
#include "editor/BrovaneGUISkins.h"
#include "platform/gfx/blend.h"

#include <gtest/gtest.h>

namespace {

using namespace face_points;

// Opaque credits whose every pixel tells its row.
gfx::TBitmap32 Credits() {
  gfx::TBitmap32 credits(272, 410);
  // A row above 255 needs two channels: row 300 is stored as 44 and 1. The third channel holds the
  // low byte of the column, so columns 256 to 271 repeat 0 to 15.
  for (int y = 0; y < 410; ++y)
    for (int x = 0; x < 272; ++x)
      credits.SetPixel(x, y,
                       gfx::Color32(static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(y >> 8),
                                    static_cast<std::uint8_t>(x), 255));
  credits.SetDrawMode(gfx::TDrawMode::dmBlend);
  return credits;
}

// The known pictures are installed before the press at 0,0 opens the about screen, so the press
// finds them and has none to load. The tests then start on that screen.
class AboutTest : public GestureTest {
protected:
  void SetUp() override {
    GestureTest::SetUp();
    EditorSkins().SkinAbout = std::make_unique<gfx::TBitmap32>(synthetic_skins::Face());
    EditorSkins().SkinScroll = std::make_unique<gfx::TBitmap32>(Credits());
    Press({0, 0});
  }
  const gfx::TBitmap32& PaintAt(std::int32_t n) {
    Editor().AnimationCounter = n;
    return Paint(Editor());
  }

  const gfx::TBitmap32 about_ = synthetic_skins::Face();
  const gfx::TBitmap32 credits_ = Credits();
};

// Counting down, the first fade is almost over at 701 and the second begins at 36. 18 is half way
// from 36 to 0, and half of 255, rounded down, is 127.
TEST_F(AboutTest, TitleAndFooterFadeOutAndInAroundTheScroll) {
  struct Case {
    std::int32_t n;
    std::uint8_t alpha;
  } cases[] = {{770, 255}, {731, 255}, {701, 8}, {36, 0}, {18, 127}, {0, 255}};
  for (const Case& c : cases) {
    const gfx::TBitmap32& buffer = PaintAt(c.n);
    // The credits' left edge lies at x 28. The title's row 0 falls on y 20 and the footer's row
    // 365 on y 195, so y 198 shows row 368.
    for (const auto& [x, y, row] : {std::tuple{28 + 5, 20 + 7, 7}, {28 + 200, 195 + 3, 368}}) {
      const gfx::TColor32 expected =
          c.alpha == 0 ? about_.Pixel(x, y)
                       : gfx::BlendPixel(credits_.Pixel(x - 28, row), about_.Pixel(x, y), c.alpha);
      EXPECT_EQ(buffer.Pixel(x, y), expected) << "n " << c.n << " at " << x << "," << y;
    }
    EXPECT_EQ(buffer.Pixel(400, 100), about_.Pixel(400, 100)); // beside the credits
  }
}

// The row on show is y - 255 + 699 - n, within y 4 to 255: at n 400, y 104 gives 148. At n 38, y
// 255 gives 661, past the 410 rows, so the picture shows alone.
TEST_F(AboutTest, TheCreditsScrollOneRowPerTick) {
  struct Case {
    std::int32_t n;
    std::int32_t y;
    std::int32_t row; // -1: the picture alone
  } cases[] = {{699, 255, 0}, {699, 254, -1}, {400, 104, 148}, {400, 4, 48},
               {400, 3, -1},  {38, 255, -1},  {200, 4, 248}};
  for (const Case& c : cases) {
    const gfx::TBitmap32& buffer = PaintAt(c.n);
    const gfx::TColor32 expected = c.row < 0 ? about_.Pixel(40, c.y) : credits_.Pixel(12, c.row);
    EXPECT_EQ(buffer.Pixel(40, c.y), expected) << "n " << c.n << " y " << c.y;
  }
}

TEST_F(AboutTest, APressReturnsToTheEditorWithoutAGlide) {
  Module().SetParameter(2, 18);
  Editor().AnimationCounter = 400;
  Move(kLowPull, {}); // no hover texts here
  EXPECT_NE(Editor().LcdText, "Low Pull: 18 dB");
  Press(kLowPull);
  EXPECT_EQ(Editor().Timer->GetInterval(), 28);
  // One tick is left instead of the eleven of a glide, so the next tick reaches 0 and the paint
  // takes 18 at once, which is frame 57.
  EXPECT_EQ(Editor().AnimationCounter, 1);
  EXPECT_EQ(Editor().DragMode, 0); // the press only returned
  Editor().TimerTimer(Editor().Timer);
  Editor().Background->PaintBuffer();
  EXPECT_EQ(Editor().DisplayedValues[2], 18.0f);
  EXPECT_EQ(Editor().KnobFrameIndex(2), 57);
}

TEST_F(AboutTest, ASecondEntryReusesThePicturesAndStartsAgain) {
  const gfx::TBitmap32* scroll = EditorSkins().SkinScroll.get();
  PaintAt(10); // leaves the credits' master alpha below 255
  Press(kLowPull);
  // The bottom right pixel of the 653 by 262 face opens the screen just as the top left one does.
  Press({652, 261});
  EXPECT_EQ(EditorSkins().SkinScroll.get(), scroll);
  EXPECT_EQ(scroll->MasterAlpha(), 255);
  EXPECT_EQ(Editor().AnimationCounter, 770);
}

TEST_F(AboutTest, MissingPicturesAreLoadedAgainOrLeftOut) {
  Press(kLowPull);
  // Dropped while the editor is showing, so the next entry has to fill the gap itself.
  EditorSkins().SkinScroll.reset();
  Press({0, 0});
  // The product's own pictures, from its resources.
  ASSERT_TRUE(EditorSkins().SkinAbout);
  ASSERT_TRUE(EditorSkins().SkinScroll);
  EXPECT_EQ(EditorSkins().SkinAbout->Width(), 653);
  EXPECT_EQ(EditorSkins().SkinScroll->Height(), 410);
  EXPECT_EQ(EditorSkins().SkinScroll->DrawMode(), gfx::TDrawMode::dmBlend);
  EXPECT_TRUE(errors_.empty());
}

} // namespace
