/*
 * Finds the font and colour a control shows by walking from the control up through its parents,
 * and passes the font on to a system window. The walk ends at the first panel that does not follow
 * its parent, or at a form. ShowControlFont joins the steps: look up the font, turn it into the
 * system's description, set it on the window.
 */
#include "platform/vcl/ControlAppearance.h"

#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Panel.h"

namespace vcl {

const TFont& ControlFont(const TControl& control) {
  for (const TControl* c = &control; c; c = c->GetParent()) {
    if (const auto* panel = dynamic_cast<const TPanel*>(c); panel && !panel->ParentFont)
      return panel->Font();
    // The cast is there because the form's Font() has no const overload; nothing is written
    // through it.
    if (auto* form = dynamic_cast<const TCustomForm*>(c))
      return const_cast<TCustomForm*>(form)->Font();
  }
  // Static, so that the returned reference stays valid after the call.
  static const TFont standard;
  return standard;
}

TColor ControlColor(const TControl& control) {
  for (const TControl* c = &control; c; c = c->GetParent()) {
    if (const auto* panel = dynamic_cast<const TPanel*>(c); panel && !panel->ParentColor)
      return panel->Color;
    if (const auto* form = dynamic_cast<const TCustomForm*>(c)) return form->Color;
  }
  return clBtnFace;
}

os::FontDescription SystemFont(const TFont& font) {
  os::FontDescription description;
  description.name = font.Name();
  description.height = font.Height();
  description.bold = font.Style().Contains(TFontStyle::fsBold);
  description.italic = font.Style().Contains(TFontStyle::fsItalic);
  description.underline = font.Style().Contains(TFontStyle::fsUnderline);
  description.strikeOut = font.Style().Contains(TFontStyle::fsStrikeOut);
  description.charset = font.Charset();
  description.color = font.Color();
  return description;
}

void ShowControlFont(const TControl& control, os::WindowHandle window) {
  os::SetControlFont(window, SystemFont(ControlFont(control)));
}

} // namespace vcl
