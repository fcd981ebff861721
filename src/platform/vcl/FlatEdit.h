#pragma once

#include "platform/vcl/Events.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/InputTypes.h"
#include "platform/vcl/WinControl.h"

#include <cstdint>
#include <string>

namespace vcl {

// A flat single-line edit field on the system's edit control. Transparent, it draws nothing of
// its own and shows what its parent paints beneath it, while it takes the keys and keeps the
// text and the caret; the colours and the border belong to its opaque look.
class TFlatEdit : public TWinControl {
public:
  explicit TFlatEdit(TComponent* owner);

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::string GetText() const;
  // Fires OnChange when the text changes.
  void SetText(const std::string& text);
  // The caret: the number of characters before it, within the text.
  std::int32_t GetSelStart() const;
  void SetSelStart(std::int32_t position);
  TFont& Font() { return font_; }
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool GetShowBorder() const { return showBorder_; }
  void SetShowBorder(bool show) { showBorder_ = show; }
  // Whether the field has the keyboard focus.
  bool Focused() const;

  TProperty<TFlatEdit, std::string, &TFlatEdit::GetText, &TFlatEdit::SetText> Text{*this};
  TProperty<TFlatEdit, std::int32_t, &TFlatEdit::GetSelStart, &TFlatEdit::SetSelStart> SelStart{
      *this};
  TProperty<TFlatEdit, bool, &TFlatEdit::GetTransparent, &TFlatEdit::SetTransparent> Transparent{
      *this};
  TProperty<TFlatEdit, bool, &TFlatEdit::GetShowBorder, &TFlatEdit::SetShowBorder> ShowBorder{
      *this};
  TColor ColorFocused = 0xFFFFFF;
  TColor ColorBorder = 0x808080;
  TColor ColorFlat = 0xFFFFFF;
  std::int32_t TabOrder = -1;

  TNotifyEvent OnChange;
  TKeyEvent OnKeyDown;
  TKeyPressEvent OnKeyPress;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

private:
  void Change();
  void ApplyFont();

  // The text and caret while the field has no window.
  std::string text_;
  std::int32_t selStart_ = 0;
  TFont font_;
  bool transparent_ = false;
  bool showBorder_ = true;
};

} // namespace vcl
