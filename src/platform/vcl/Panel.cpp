/*
 * Publishes the panel's properties to form descriptions and colours its window at creation. Giving
 * the panel a colour or font of its own also ends its use of the parent's: SetColorValue clears
 * ParentColor, and the font's change handler clears ParentFont.
 */
#include "platform/vcl/Panel.h"

#include "platform/os/window_appearance.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {

TPanel::TPanel(TComponent* owner) : TWinControl(owner) {
  // The handler captures this; font_ is a member, so it is destroyed along with the panel that it
  // points to.
  font_.OnChange = [this] { ParentFont = false; };
}

const TClass& TPanel::StaticClass() {
  using T = TPanel;
  // ParentColor is a plain field while Color goes through a setter that clears it, so whichever of
  // the two is applied last decides. The Font entries first fetch the held font through Font and
  // then call the font's own setter.
  static const TClass info{"TPanel",
                           &TWinControl::StaticClass(),
                           {
                               Property("Color", &T::SetColorValue),
                               Property("ParentColor", &T::ParentColor),
                               Property("Transparent", &T::Transparent),
                               Property("ParentFont", &T::ParentFont),
                               Property("Font.Charset", &T::Font, &TFont::SetCharset),
                               Property("Font.Color", &T::Font, &TFont::SetColorValue),
                               Property("Font.Height", &T::Font, &TFont::SetHeight),
                               Property("Font.Name", &T::Font, &TFont::SetName),
                               Property("Font.Style", &T::Font, &TFont::SetStyle),
                               Property("ColorHighLight", &T::SetColorHighLightValue),
                               Property("ColorShadow", &T::SetColorShadowValue),
                               Property("UseDockManager", &T::UseDockManager),
                           }};
  return info;
}

void TPanel::SetColorValue(const TFormValue& value) {
  Color = ColorFromFormValue(value);
  ParentColor = false;
}

void TPanel::SetColorHighLightValue(const TFormValue& value) {
  // The frame colours have no parent flag, so nothing else changes here.
  ColorHighLight = ColorFromFormValue(value);
}

void TPanel::SetColorShadowValue(const TFormValue& value) {
  ColorShadow = ColorFromFormValue(value);
}

os::WindowHandle TPanel::CreateWindowHandle(const os::WindowParams& params,
                                            os::WindowClient* client) {
  const os::WindowHandle window = TWinControl::CreateWindowHandle(params, client);
  // A null handle goes back to the caller uncoloured. The colour is taken once, at this point:
  // Color is a plain field, so assigning it later does not by itself reach the window.
  if (window) os::SetWindowColor(window, ControlColor(*this));
  return window;
}

} // namespace vcl
