// Skins that cannot be loaded: this program carries no face and a big knob strip that is not
// a PNG image.

#include "EditorFixture.h"
#include "SyntheticSkins.h"
#include "editor/BrovaneGUISkins.h"

#include <gtest/gtest.h>

namespace {

class EditorSkinFailureTest : public EditorTest {
protected:
  void SetUp() override {
    EditorTest::SetUp();
    // With no skins standing ready, opening the editor has to load them from this program's
    // resources, which is where the failures come from.
    synthetic_skins::Clear();
  }
};

TEST_F(EditorSkinFailureTest, AMissingSkinIsReportedStaysAbsentAndIsTriedAgain) {
  OpenEditor();
  // One error although the big knob strip is bad too: loading stops at the first skin that fails.
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_EQ(errors_[0], "Resource Background not found");
  EXPECT_FALSE(EditorSkins().SkinBackground);
  Module().EditClose();
  OpenEditor();
  EXPECT_EQ(errors_.size(), 2u); // the second editor tried again
}

TEST_F(EditorSkinFailureTest, AStripThatIsNoImageLeavesTheSkinsBeforeItLoaded) {
  // A face put in place beforehand takes the loader past the missing resource to the strip. The
  // pointer kept here shows later that the face was neither replaced nor freed.
  EditorSkins().SkinBackground = std::make_unique<gfx::TBitmap32>(synthetic_skins::Face());
  const gfx::TBitmap32* face = EditorSkins().SkinBackground.get();
  TFmBrovane& editor = OpenEditor();
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("Invalid PNG image"), std::string::npos) << errors_[0];
  EXPECT_EQ(EditorSkins().SkinBackground.get(), face);
  EXPECT_FALSE(EditorSkins().SkinBigKnob);
  EXPECT_FALSE(EditorSkins().SkinWindow);
  // The editor still paints what it has.
  const gfx::TBitmap32& buffer = Paint(editor);
  EXPECT_EQ(buffer.Pixel(20, 20), face->Pixel(20, 20));
}

TEST_F(EditorSkinFailureTest, TheAboutScreenShowsWithoutThePicturesThatFailToLoad) {
  // The editor's own skins are in place, so an error could only come from the about pictures, and
  // their failure must go unreported.
  synthetic_skins::Install();
  TFmBrovane& editor = OpenEditor();
  vcl::TPaintBox32& box = *editor.Background;
  box.OnMouseDown(&box, vcl::TMouseButton::mbLeft, {}, 0, 0);
  EXPECT_EQ(editor.AnimationCounter, 770);
  EXPECT_FALSE(EditorSkins().SkinAbout);
  EXPECT_FALSE(EditorSkins().SkinScroll);
  Paint(editor);
  EXPECT_TRUE(errors_.empty());
  // A press on the about screen still leads back to the editor, whose timer runs at 28.
  box.OnMouseDown(&box, vcl::TMouseButton::mbLeft, {}, 300, 240);
  EXPECT_EQ(editor.Timer->GetInterval(), 28);
}

} // namespace
