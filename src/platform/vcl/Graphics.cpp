#include "platform/vcl/Graphics.h"

#include "platform/vcl/FormDescription.h"

#include <utility>

namespace vcl {

TColor ColorFromFormValue(const TFormValue& value) {
  if (value.Kind != TFormValue::TKind::Identifier) return value.AsInteger();
  for (const auto& [name, color] :
       {std::pair{"clBtnFace", clBtnFace}, std::pair{"clWindowText", clWindowText}})
    if (value.Text == name) return color;
  throw EInvalidValue("Invalid property value " + value.Text);
}

void TFont::SetName(const std::string& name) {
  name_ = name;
  Changed();
}

void TFont::SetSize(std::int32_t points) {
  size_ = points;
  Changed();
}

// Points and pixels at 96 pixels per inch, rounded as the system rounds them.
std::int32_t TFont::Height() const {
  return -((size_ * 96 + 36) / 72);
}

void TFont::SetHeight(std::int32_t height) {
  const std::int32_t pixels = height < 0 ? -height : height;
  size_ = (pixels * 72 + 48) / 96;
  Changed();
}

void TFont::SetColor(TColor color) {
  color_ = color;
  Changed();
}

void TFont::SetCharset(const TFormValue& value) {
  if (value.Kind != TFormValue::TKind::Identifier) {
    charset_ = value.AsInteger();
  } else if (value.Text == "DEFAULT_CHARSET") {
    charset_ = kDefaultCharset;
  } else if (value.Text == "ANSI_CHARSET") {
    charset_ = 0;
  } else {
    throw EInvalidValue("Invalid property value " + value.Text);
  }
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  style_ = style;
  Changed();
}

} // namespace vcl
