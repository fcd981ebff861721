#include "platform/vcl/Label.h"

#include "platform/os/static_text.h"
#include "platform/vcl/ControlAppearance.h"
#include "platform/vcl/EnumNames.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {
namespace {

os::TextAlignment SystemAlignment(TAlignment alignment) {
  switch (alignment) {
  case TAlignment::taRightJustify:
    return os::TextAlignment::Right;
  case TAlignment::taCenter:
    return os::TextAlignment::Center;
  case TAlignment::taLeftJustify:
    break;
  }
  return os::TextAlignment::Left;
}

} // namespace

template <>
struct TEnumNames<TAlignment> {
  static std::optional<TAlignment> FromName(std::string_view name) {
    return EnumFromName<TAlignment>(
        std::array<std::string_view, 3>{"taLeftJustify", "taRightJustify", "taCenter"}, name);
  }
};

const TClass& TLabel::StaticClass() {
  static const TClass info{"TLabel",
                           &TWinControl::StaticClass(),
                           {
                               Property("Caption", &TLabel::SetCaption),
                               Property("Alignment", &TLabel::SetAlignment),
                               Property("AutoSize", &TLabel::AutoSize),
                           }};
  return info;
}

void TLabel::SetCaption(const std::string& caption) {
  caption_ = caption;
  if (HandleAllocated()) os::SetWindowCaption(Handle(), caption_);
  AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  if (HandleAllocated()) os::SetStaticTextAlignment(Handle(), SystemAlignment(alignment_));
}

std::int32_t TLabel::TextWidth(std::string_view text) const {
  return os::TextExtent(SystemFont(ControlFont(*this)), text).width;
}

os::WindowHandle TLabel::CreateWindowHandle(const os::WindowParams& params,
                                            os::WindowClient* client) {
  os::WindowParams text = params;
  text.caption = caption_;
  const os::WindowHandle window = os::CreateStaticText(text, SystemAlignment(alignment_), client);
  if (window) ShowControlFont(*this, window);
  return window;
}

void TLabel::AdjustBounds() {
  if (!AutoSize) return;
  const os::WindowSize size = os::TextExtent(SystemFont(ControlFont(*this)), caption_);
  SetBounds(GetLeft(), GetTop(), size.width, size.height);
}

} // namespace vcl
