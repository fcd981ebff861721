#include "FormTestSupport.h"

#include "platform/vcl/Controls.h"
#include "platform/vcl/PaintBox32.h"

#include <gtest/gtest.h>

namespace {

// A shown form covered by a paint box that counts how often its buffer is drawn.
class PaintBoxTest : public FormTest {
protected:
  PaintBoxTest() {
    form_->ClientWidth = 200;
    form_->ClientHeight = 80;
    box_->Parent = form_.get();
    box_->Align = vcl::TAlign::alClient;
    box_->OnPaintBuffer = [this](vcl::TObject*) {
      ++paints_;
      box_->Buffer().Clear(0xFF204060);
    };
    form_->Show();
    vcl::Application().ProcessMessages();
  }

  // The paints that the pump delivers from now on.
  int PaintsAfterPump() {
    const int before = paints_;
    vcl::Application().ProcessMessages();
    return paints_ - before;
  }

  vcl::TOwnedPtr<vcl::TCustomForm> form_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPaintBox32* box_ = vcl::Create<vcl::TPaintBox32>(form_.get());
  int paints_ = 0;
};

TEST_F(PaintBoxTest, AShownBoxDrawsItsBufferAtTheFirstPaint) {
  EXPECT_EQ(paints_, 1);
  EXPECT_EQ(box_->Buffer().Width(), 200);
  EXPECT_EQ(box_->Buffer().Pixel(199, 79), 0xFF204060u);
}

TEST_F(PaintBoxTest, InvalidateAsksTheWindowForOneRepaint) {
  box_->Invalidate();
  box_->Invalidate();
  EXPECT_EQ(paints_, 1); // drawn at the paint, not at the call
  EXPECT_EQ(PaintsAfterPump(), 1);
  EXPECT_EQ(PaintsAfterPump(), 0);
}

TEST_F(PaintBoxTest, ARepaintAskedForWhileDrawingWaitsForTheLastEndUpdate) {
  box_->BeginUpdate();
  box_->BeginUpdate();
  box_->Invalidate();
  EXPECT_EQ(PaintsAfterPump(), 0);
  box_->EndUpdate();
  EXPECT_EQ(PaintsAfterPump(), 0);
  box_->EndUpdate();
  EXPECT_EQ(PaintsAfterPump(), 1);
}

} // namespace
