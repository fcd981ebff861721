#include "platform/vcl/Control.h"

#include "platform/vcl/EnumNames.h"
#include "platform/vcl/FormDescription.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/WinControl.h"

#include <utility>

namespace vcl {

template <>
struct TEnumNames<TAnchorKind> {
  static std::optional<TAnchorKind> FromName(std::string_view name) {
    return EnumFromName<TAnchorKind>(
        std::array<std::string_view, 4>{"akLeft", "akTop", "akRight", "akBottom"}, name);
  }
};

template <>
struct TEnumNames<TAlign> {
  static std::optional<TAlign> FromName(std::string_view name) {
    if (name == "alNone") return TAlign::alNone;
    if (name == "alClient") return TAlign::alClient;
    return std::nullopt;
  }
};

TControl::~TControl() {
  if (parent_) parent_->RemoveControl(*this);
}

const TClass& TControl::StaticClass() {
  static const TClass info{"TControl",
                           &TComponent::StaticClass(),
                           {
                               Property("Left", &TControl::SetLeft),
                               Property("Top", &TControl::SetTop),
                               Property("Width", &TControl::SetWidth),
                               Property("Height", &TControl::SetHeight),
                               Property("Visible", &TControl::SetVisible),
                               Property("Align", &TControl::SetAlign),
                               Property("Anchors", &TControl::SetAnchors),
                               Property("Cursor", &TControl::SetCursorValue),
                               Property("OnDblClick", &TControl::OnDblClick),
                               Property("OnMouseDown", &TControl::OnMouseDown),
                               Property("OnMouseMove", &TControl::OnMouseMove),
                               Property("OnMouseUp", &TControl::OnMouseUp),
                               Property("OnMouseWheel", &TControl::OnMouseWheel),
                           }};
  return info;
}

void TControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                         std::int32_t height) {
  bounds_ = {left, top, width, height};
  RememberParentSize();
  RequestAlign();
}

void TControl::Invalidate() {
  if (parent_) parent_->Invalidate();
}

// Controls read from a form description are placed on the control they are nested in.
void TControl::SetParentComponent(TComponent* parent) {
  if (auto* control = dynamic_cast<TWinControl*>(parent)) SetParent(control);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  if (parent_) parent_->RemoveControl(*this);
  parent_ = parent;
  if (parent_) parent_->InsertControl(*this);
  RememberParentSize();
  RequestAlign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
}

void TControl::SetLeft(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(value, r.top, r.width, r.height);
}

void TControl::SetTop(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(r.left, value, r.width, r.height);
}

void TControl::SetWidth(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(r.left, r.top, value, r.height);
}

void TControl::SetHeight(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(r.left, r.top, r.width, value);
}

// The frame keeps its size: the outer size changes by as much as the client size.
void TControl::SetClientWidth(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(r.left, r.top, value + r.width - GetClientWidth(), r.height);
}

void TControl::SetClientHeight(std::int32_t value) {
  const os::WindowRect r = BoundsRect();
  SetBounds(r.left, r.top, r.width, value + r.height - GetClientHeight());
}

void TControl::SetCursorValue(const TFormValue& value) {
  if (value.Kind != TFormValue::TKind::Identifier) {
    Cursor = static_cast<TCursor>(value.AsInteger());
    return;
  }
  for (const auto& [name, cursor] : {std::pair{"crDefault", crDefault}, std::pair{"crNone", crNone},
                                     std::pair{"crArrow", crArrow}, std::pair{"crIBeam", crIBeam}})
    if (value.Text == name) {
      Cursor = cursor;
      return;
    }
  throw EInvalidValue("Invalid property value " + value.Text);
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  RequestAlign();
}

void TControl::SetAnchors(TAnchors anchors) {
  anchors_ = anchors;
  RememberParentSize();
}

void TControl::RememberParentSize() {
  parentSizeWhenPlaced_ = parent_ ? parent_->ClientSize() : os::WindowSize{-1, -1};
}

void TControl::FollowAnchors(os::WindowSize parentClient) {
  if (parentSizeWhenPlaced_.width < 0 || parentClient == parentSizeWhenPlaced_) return;
  const std::int32_t dx = parentClient.width - parentSizeWhenPlaced_.width;
  const std::int32_t dy = parentClient.height - parentSizeWhenPlaced_.height;
  os::WindowRect r = BoundsRect();
  if (anchors_.Contains(TAnchorKind::akRight)) {
    if (anchors_.Contains(TAnchorKind::akLeft))
      r.width += dx;
    else
      r.left += dx;
  }
  if (anchors_.Contains(TAnchorKind::akBottom)) {
    if (anchors_.Contains(TAnchorKind::akTop))
      r.height += dy;
    else
      r.top += dy;
  }
  SetBounds(r.left, r.top, r.width, r.height);
}

void TControl::RequestAlign() {
  if (parent_) parent_->AlignControls();
}

} // namespace vcl
