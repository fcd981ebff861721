/*
 * Checks an opened editor before a test paints it: its controls, the geometry of knobs and
 * read-out, the fonts, and the bitmaps shared between editors. Opening it runs the form's
 * creation, after which the fixture's list of errors must still be empty. The stacking tests need
 * no editor: they check how frames lying side by side become one column, in which a frame is found
 * by its row.
 */
#include "EditorFixture.h"
#include "SyntheticSkins.h"
#include "editor/BrovaneGUIKnobs.h"
#include "editor/BrovaneGUISkins.h"

#include <gtest/gtest.h>

namespace {

using EditorFormTest = EditorTest;

TEST_F(EditorFormTest, DescriptionBuildsTheBorderlessFormWithItsParts) {
  TFmBrovane& editor = OpenEditor();
  EXPECT_EQ(editor.ClientWidth, 653);
  EXPECT_EQ(editor.ClientHeight, 262);
  EXPECT_EQ(editor.BorderStyle, vcl::TFormBorderStyle::bsNone);
  EXPECT_EQ(editor.GetCaption(), "Glimmick Audio - Brovane");
  ASSERT_NE(editor.Background, nullptr);
  EXPECT_EQ(editor.Background->GetParent(), &editor);
  EXPECT_EQ(editor.Background->GetWidth(), 653);
  EXPECT_EQ(editor.Background->GetHeight(), 262);
  ASSERT_NE(editor.Edit, nullptr);
  // The edit field is a child of the background and not of the form, so its position counts from
  // the background's corner.
  EXPECT_EQ(editor.Edit->GetParent(), editor.Background);
  EXPECT_EQ((os::WindowRect{editor.Edit->GetLeft(), editor.Edit->GetTop(), editor.Edit->GetWidth(),
                            editor.Edit->GetHeight()}),
            (os::WindowRect{198, 88, 137, 21}));
  EXPECT_FALSE(editor.Edit->GetVisible());
  EXPECT_EQ(editor.Edit->Cursor, vcl::crIBeam);
  EXPECT_EQ(editor.Edit->ColorFocused, 9014154);
  EXPECT_EQ(editor.Edit->ColorBorder, 8159101);
  ASSERT_NE(editor.Timer, nullptr);
  EXPECT_EQ(editor.Timer->GetInterval(), 28);
  EXPECT_TRUE(editor.Timer->GetEnabled());
  EXPECT_EQ(editor.EffectModule, &Module());
}

TEST_F(EditorFormTest, FormCreateSetsTheGeometryAndTheFonts) {
  TFmBrovane& editor = OpenEditor();
  EXPECT_TRUE(errors_.empty());
  for (int i = 0; i < kKnobCount; ++i) {
    const TKnob& knob = kKnobTable[static_cast<std::size_t>(i)];
    const gfx::TRect& rect = editor.KnobRects[static_cast<std::size_t>(i)];
    EXPECT_EQ(rect.Left, knob.Rect.Left) << i;
    EXPECT_EQ(rect.Top, knob.Rect.Top) << i;
    EXPECT_EQ(rect.Right, knob.Rect.Right) << i;
    // The height comes from the frames of the knob's strip, so the rectangle covers a whole frame
    // even where the window ends earlier.
    EXPECT_EQ(rect.Bottom, knob.Rect.Top + FrameSize(knob.Strip)) << i;
  }
  EXPECT_EQ(editor.KnobRects[7].Bottom, 269); // Mid Frequency reaches below the client area
  EXPECT_EQ(editor.LcdRect.Left, 195);
  EXPECT_EQ(editor.LcdRect.Bottom, 109);
  EXPECT_EQ(editor.OverlayPosition, (vcl::TPoint{193, 86}));
  EXPECT_EQ(editor.DragMode, 0);
  EXPECT_FALSE(editor.SwallowNextMouseDown);
  EXPECT_EQ(editor.Background->BufferFont().Name(), "LCD2 Ultra");
  EXPECT_EQ(editor.Background->BufferFont().Size(), 10);
  EXPECT_TRUE(editor.Background->BufferFont().Available());
  EXPECT_EQ(editor.Edit->Font().Name(), "LCD2 Ultra");
  EXPECT_EQ(editor.Edit->Font().Size(), 12);
  // A VCL colour holds blue above green above red, so this is red 37, green 3C and blue 3C: the
  // ink 0xFF373C3C of the paint tests without its alpha.
  EXPECT_EQ(editor.Edit->Font().Color(), 0x3C3C37);
  EXPECT_FALSE(editor.Edit->GetShowBorder());
  EXPECT_TRUE(editor.Edit->GetTransparent());
}

TEST_F(EditorFormTest, ASecondEditorReusesTheSharedSkins) {
  // Taken before the first opening. Comparing addresses would show a reload even if the new bitmap
  // had the same contents.
  const gfx::TBitmap32* face = EditorSkins().SkinBackground.get();
  const gfx::TBitmap32* big = EditorSkins().SkinBigKnob.get();
  OpenEditor();
  Module().EditClose();
  OpenEditor();
  EXPECT_EQ(EditorSkins().SkinBackground.get(), face);
  EXPECT_EQ(EditorSkins().SkinBigKnob.get(), big);
  EXPECT_TRUE(errors_.empty());
}

TEST(EditorSkinStacking, FramesLieInRowsOfTheirOwnWithTheirAlpha) {
  struct Case {
    int size;
    int frame;
    int firstRow;
    int lastRow;
  };
  // Frame f starts at row f times the size: 62 * 93 is 5766, and its last row is 92 further down,
  // at 5858.
  for (const Case c : {Case{93, 62, 5766, 5858}, Case{93, 0, 0, 92}, Case{76, 0, 0, 75},
                       Case{76, 62, 4712, 4787}}) {
    const gfx::TBitmap32 image = synthetic_skins::KnobStripImage(c.size);
    const gfx::TBitmap32 stacked = StackFrames(image, 63);
    ASSERT_EQ(stacked.Width(), c.size);
    ASSERT_EQ(stacked.Height(), 63 * c.size);
    EXPECT_EQ(stacked.DrawMode(), gfx::TDrawMode::dmBlend);
    for (const int row : {c.firstRow, c.lastRow})
      for (const int x : {0, c.size / 2, c.size - 1})
        EXPECT_EQ(stacked.Pixel(x, row), image.Pixel(c.frame * c.size + x, row - c.firstRow))
            << c.size << " row " << row << " x " << x;
  }
}

TEST(EditorSkinStacking, ColumnsBeyondTheLastWholeFrameAreDropped) {
  // 131 columns shared among 63 frames give each of them 2, and the 5 left over belong to no
  // frame. 62 columns give 0, hence the empty result below.
  const gfx::TBitmap32 image(63 * 2 + 5, 3);
  EXPECT_EQ(StackFrames(image, 63).Width(), 2);
  EXPECT_TRUE(StackFrames(gfx::TBitmap32(62, 3), 63).Empty()); // not one whole frame
}

} // namespace
