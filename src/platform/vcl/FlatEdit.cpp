/*
 * Wraps the system's edit control and keeps enough state to work without a window. While a window
 * exists, text and caret are read from and written to it; before that, text_ and selStart_ stand
 * in and are handed over in CreateWindowHandle. Changes typed or set in the window come back as
 * kWmEditChanged, which refreshes text_ and fires OnChange.
 */
#include "platform/vcl/FlatEdit.h"

#include "platform/os/edit_control.h"
#include "platform/os/mouse.h"
#include "platform/vcl/PublishedProperties.h"

#include <algorithm>

namespace vcl {

TFlatEdit::TFlatEdit(TComponent* owner) : TWinControl(owner) {
  font_.OnChange = [this] { ApplyFont(); };
}

const TClass& TFlatEdit::StaticClass() {
  static const TClass info{"TFlatEdit",
                           &TWinControl::StaticClass(),
                           {
                               Property("Text", &TFlatEdit::SetText),
                               Property("ColorFocused", &TFlatEdit::ColorFocused),
                               Property("ColorBorder", &TFlatEdit::ColorBorder),
                               Property("ColorFlat", &TFlatEdit::ColorFlat),
                               Property("ShowBorder", &TFlatEdit::SetShowBorder),
                               Property("Transparent", &TFlatEdit::SetTransparent),
                               Property("TabOrder", &TFlatEdit::TabOrder),
                               Property("OnChange", &TFlatEdit::OnChange),
                               Property("OnKeyDown", &TFlatEdit::OnKeyDown),
                               Property("OnKeyPress", &TFlatEdit::OnKeyPress),
                           }};
  return info;
}

std::string TFlatEdit::GetText() const {
  return HandleAllocated() ? os::EditText(Handle()) : text_;
}

void TFlatEdit::SetText(const std::string& text) {
  // With a window, kWmEditChanged leads to Change, so calling it here too would run OnChange
  // twice.
  if (HandleAllocated()) {
    os::SetEditText(Handle(), text); // the field reports the change
    return;
  }
  if (text == text_) return;
  text_ = text;
  // The old caret offset belonged to the old text, so the caret returns to the start.
  selStart_ = 0;
  Change();
}

std::int32_t TFlatEdit::GetSelStart() const {
  if (HandleAllocated()) return os::EditSelStart(Handle());
  // Text edited in a window updates text_ but not selStart_, so the offset may lie past the end: 5
  // kept with a text of 3 gives 3.
  return std::min<std::int32_t>(selStart_, static_cast<std::int32_t>(text_.size()));
}

void TFlatEdit::SetSelStart(std::int32_t position) {
  if (HandleAllocated()) {
    os::SetEditSelStart(Handle(), position);
    return;
  }
  // For the text "abc", 10 becomes 3 and -1 becomes 0.
  selStart_ = std::clamp<std::int32_t>(position, 0, static_cast<std::int32_t>(text_.size()));
}

void TFlatEdit::SetTransparent(bool transparent) {
  transparent_ = transparent;
  if (HandleAllocated()) os::SetEditTransparent(Handle(), transparent_);
}

bool TFlatEdit::Focused() const {
  return HandleAllocated() && os::KeyboardFocusWindow() == Handle();
}

void TFlatEdit::Change() {
  if (OnChange) OnChange(this);
}

void TFlatEdit::ApplyFont() {
  if (HandleAllocated()) os::SetEditFont(Handle(), font_.Name(), font_.Size());
}

// The window starts with the text and caret kept so far, without a change to report.
os::WindowHandle TFlatEdit::CreateWindowHandle(const os::WindowParams& params,
                                               os::WindowClient* client) {
  // Copied because params is const and the caption has to carry the kept text.
  os::WindowParams withText = params;
  withText.caption = text_;
  const os::WindowHandle window = os::CreateEditControl(withText, client);
  if (!window) return nullptr;
  os::SetEditSelStart(window, selStart_);
  os::SetEditFont(window, font_.Name(), font_.Size());
  os::SetEditTransparent(window, transparent_);
  return window;
}

bool TFlatEdit::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                        std::intptr_t& result) {
  switch (message) {
  case os::kWmKeyDown: {
    auto key = static_cast<std::uint16_t>(wParam);
    if (OnKeyDown) OnKeyDown(this, key, KeyboardShiftState());
    // A handler swallows the key by setting it to 0; a change to another value has no effect, as
    // only zero is tested.
    return key == 0;
  }
  case os::kWmChar: {
    auto key = static_cast<char>(wParam);
    if (OnKeyPress) OnKeyPress(this, key);
    return key == 0;
  }
  case os::kWmEditChanged:
    text_ = os::EditText(Handle()); // kept for a window made anew
    Change();
    return true;
  case os::kWmPaint:
    // An opaque field, or one without a parent to paint its background, is left to the system's
    // own painting.
    if (!transparent_ || !GetParent()) return false;
    GetParent()->PaintBackgroundOf(*this, wParam);
    return true;
  // A left press and its release reach the system's field too, which takes the focus and puts
  // the caret where the press was. Selecting by a drag or a double-click stays out: nothing
  // shows a selection in a transparent field.
  case os::kWmLButtonDown:
  case os::kWmLButtonUp:
    // The base class does the mouse capture and events. Its answer is dropped, since true would
    // keep the message from the system's field.
    TWinControl::WndProc(message, wParam, lParam, result);
    return false;
  default:
    return TWinControl::WndProc(message, wParam, lParam, result);
  }
}

} // namespace vcl
