/*
 * Drives a flat edit field with key messages sent to its window and checks its text, caret and
 * change reports. The fixture builds and shows the form before each test, and records the text at
 * each OnChange. Other tests cover a field that has no window yet and the paint box beneath, which
 * repaints its buffer only when something has made it stale.
 */
#include "FormTestSupport.h"

#include "platform/os/edit_control.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/FlatEdit.h"
#include "platform/vcl/PaintBox32.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A shown form covered by a paint box, with an edit field on the box: the editor's layering.
class FlatEditTest : public FormTest {
protected:
  FlatEditTest() {
    form_->ClientWidth = 300;
    form_->ClientHeight = 100;
    box_->Parent = form_.get();
    box_->Align = vcl::TAlign::alClient;
    edit_->SetBounds(10, 10, 137, 21);
    edit_->Parent = box_;
    edit_->OnChange = [this](vcl::TObject*) { changes_.push_back(edit_->Text); };
    form_->Show();
  }

  // A key as the system delivers it to the field with the focus.
  void Press(std::uint32_t key) { os::SendWindowMessage(edit_->Handle(), os::kWmKeyDown, key, 0); }
  // Characters travel as a message of their own, so typing here does not reach OnKeyDown. The cast
  // avoids sign extension for bytes above 127.
  void Type(char c) {
    os::SendWindowMessage(edit_->Handle(), os::kWmChar, static_cast<unsigned char>(c), 0);
  }

  // Declared first because the box and the field are created with it as their owner. They are
  // plain pointers, as freeing the form frees them as well.
  vcl::TOwnedPtr<vcl::TCustomForm> form_{vcl::Create<vcl::TCustomForm>(nullptr)};
  vcl::TPaintBox32* box_ = vcl::Create<vcl::TPaintBox32>(form_.get());
  vcl::TFlatEdit* edit_ = vcl::Create<vcl::TFlatEdit>(form_.get());
  std::vector<std::string> changes_;
};

TEST_F(FlatEditTest, KeysEditTheTextAtTheCaret) {
  struct Step {
    bool character;
    std::uint32_t key;
    std::string text;
    std::int32_t caret;
  };
  // Each step builds on the one before. After "abc", Left moves the caret from 3 to 2, so
  // backspace removes the "b" and leaves it at 1. Backspace is sent as a character, Delete as a
  // key. The last step deletes from an empty field.
  const Step steps[] = {
      {true, 'a', "a", 1},
      {true, 'b', "ab", 2},
      {true, 'c', "abc", 3},
      {false, os::kVkLeft, "abc", 2},
      {true, os::kVkBack, "ac", 1},
      {false, os::kVkHome, "ac", 0},
      {false, os::kVkDelete, "c", 0},
      {false, os::kVkEnd, "c", 1},
      {true, os::kVkBack, "", 0},
      {true, os::kVkBack, "", 0},
  };
  for (const Step& step : steps) {
    if (step.character)
      Type(static_cast<char>(step.key));
    else
      Press(step.key);
    EXPECT_EQ(edit_->GetText(), step.text) << step.key;
    EXPECT_EQ(edit_->GetSelStart(), step.caret) << step.key;
  }
  // Ten steps give six reports: moving the caret and deleting from the empty field change no text.
  EXPECT_EQ(changes_, (std::vector<std::string>{"a", "ab", "abc", "ac", "c", ""}));
}

TEST_F(FlatEditTest, HandlersSeeKeysFirstAndMayTakeThem) {
  std::vector<std::uint16_t> downs;
  std::vector<char> presses;
  edit_->OnKeyDown = [&](vcl::TObject*, std::uint16_t& key, vcl::TShiftState) {
    downs.push_back(key);
    // A handler takes a key by setting it to 0. The caret therefore stays at 1, and the "x" below
    // is seen by the handler but never enters the text.
    if (key == os::kVkLeft) key = 0;
  };
  edit_->OnKeyPress = [&](vcl::TObject*, char& key) {
    presses.push_back(key);
    if (key == 'x') key = 0;
  };
  Type('a');
  Type('x');
  Press(os::kVkLeft);
  EXPECT_EQ(edit_->GetText(), "a");
  EXPECT_EQ(edit_->GetSelStart(), 1);
  EXPECT_EQ(presses, (std::vector<char>{'a', 'x'}));
  EXPECT_EQ(downs, (std::vector<std::uint16_t>{os::kVkLeft}));
}

TEST_F(FlatEditTest, SettingTheTextReportsAChangeOnce) {
  edit_->Text = std::string("Default");
  edit_->Text = std::string("Default");
  EXPECT_EQ(changes_, (std::vector<std::string>{"Default"}));
  // A position past the end is cut to the text's length, here 7 for "Default".
  edit_->SelStart = 99;
  EXPECT_EQ(edit_->GetSelStart(), 7);
}

TEST_F(FlatEditTest, AHiddenFieldKeepsItsTextAndCaretForItsWindow) {
  edit_->Visible = false;
  vcl::TFlatEdit* hidden = vcl::Create<vcl::TFlatEdit>(form_.get());
  int hiddenChanges = 0;
  hidden->OnChange = [&](vcl::TObject*) { ++hiddenChanges; };
  hidden->Visible = false;
  hidden->Parent = box_;
  hidden->Text = std::string("Mix: The 60's");
  hidden->SelStart = 4;
  EXPECT_EQ(hiddenChanges, 1);
  // Neither the parent nor the text creates a window while the field is hidden, so both values
  // must be held by the field itself until it is shown.
  EXPECT_FALSE(hidden->HandleAllocated());
  hidden->Visible = true;
  hidden->SetFocus();
  EXPECT_TRUE(hidden->HandleAllocated());
  EXPECT_EQ(hidden->GetText(), "Mix: The 60's");
  EXPECT_EQ(hidden->GetSelStart(), 4);
  EXPECT_EQ(hiddenChanges, 1); // the window starts with the text, no change
  EXPECT_TRUE(hidden->Focused());
}

TEST_F(FlatEditTest, ThePaintBoxRedrawsItsBufferOncePerInvalidate) {
  int paints = 0;
  box_->OnPaintBuffer = [&](vcl::TObject*) {
    ++paints;
    box_->Buffer().Clear(0xFF102030);
  };
  box_->Invalidate();
  box_->Invalidate();
  // Two invalidations before this call ask for one repaint, and the second call finds the buffer
  // up to date.
  box_->PaintBuffer();
  box_->PaintBuffer();
  EXPECT_EQ(paints, 1);
  EXPECT_EQ(box_->Buffer().Width(), 300);
  EXPECT_EQ(box_->Buffer().Height(), 100);
  // The box fills the form's client area, so widening the form resizes the box. The next
  // PaintBuffer must repaint into a buffer of the new width.
  form_->ClientWidth = 320;
  box_->PaintBuffer();
  EXPECT_EQ(paints, 2);
  EXPECT_EQ(box_->Buffer().Width(), 320);
}

} // namespace
