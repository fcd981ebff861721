#pragma once

#include "platform/vcl/Graphics.h"
#include "platform/vcl/WinControl.h"

namespace vcl {

// A plain windowed container for other controls, in the flat style: no bevel of its own but a
// one-pixel frame in the highlight and shadow colours.
class TPanel : public TWinControl {
public:
  explicit TPanel(TComponent* owner);

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // Its own font, once one of the font's properties is set; the parent's until then.
  TFont& Font() { return font_; }
  const TFont& Font() const { return font_; }
  bool ParentFont = true;
  TColor Color = clBtnFace;
  void SetColorValue(const TFormValue& value);
  // Shows the parent's colour in place of its own.
  bool ParentColor = false;
  // Lets the parent's colour show through; with ParentColor the panel looks the same.
  bool Transparent = false;
  TColor ColorHighLight = clBtnFace;
  TColor ColorShadow = clBtnFace;
  void SetColorHighLightValue(const TFormValue& value);
  void SetColorShadowValue(const TFormValue& value);
  // Nothing is docked in this library; kept as the description gives it.
  bool UseDockManager = false;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;

private:
  TFont font_;
};

} // namespace vcl
