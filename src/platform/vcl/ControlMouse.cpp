#include "platform/vcl/WinControl.h"

namespace vcl {
namespace {

std::uint32_t KeysOf(std::uintptr_t wParam) {
  return static_cast<std::uint32_t>(wParam & 0xFFFF);
}

TPoint ClientPoint(std::intptr_t lParam) {
  const os::Point p = os::PointFromLParam(lParam);
  return {p.x, p.y};
}

constexpr std::uint32_t kButtonKeys = os::kMkLButton | os::kMkRButton | os::kMkMButton;

} // namespace

bool TWinControl::MouseMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                               std::intptr_t& result) {
  using enum TMouseButton;
  switch (message) {
  case os::kWmMouseMove:
    lastMousePoint_ = ClientPoint(lParam);
    if (OnMouseMove)
      OnMouseMove(this, ShiftStateFromKeys(KeysOf(wParam)), lastMousePoint_.X, lastMousePoint_.Y);
    return true;
  case os::kWmLButtonDown:
  case os::kWmLButtonDblClk:
    ButtonDown(mbLeft, wParam, lParam, message == os::kWmLButtonDblClk);
    return true;
  case os::kWmRButtonDown:
  case os::kWmRButtonDblClk:
    ButtonDown(mbRight, wParam, lParam, message == os::kWmRButtonDblClk);
    return true;
  case os::kWmMButtonDown:
  case os::kWmMButtonDblClk:
    ButtonDown(mbMiddle, wParam, lParam, message == os::kWmMButtonDblClk);
    return true;
  case os::kWmLButtonUp:
    ButtonUp(mbLeft, wParam, lParam);
    return true;
  case os::kWmRButtonUp:
    ButtonUp(mbRight, wParam, lParam);
    return true;
  case os::kWmMButtonUp:
    ButtonUp(mbMiddle, wParam, lParam);
    return true;
  case os::kWmMouseWheel:
    return MouseWheel(wParam, lParam);
  case os::kWmCaptureChanged:
    CaptureLost();
    return false;
  case os::kWmSetCursor:
    if (!os::ApplyPointerOverride()) return false;
    result = 1;
    return true;
  default:
    return false;
  }
}

// A left or middle press captures the mouse for the drag it may start; a right press does
// not, as the menu it may open takes the capture itself.
void TWinControl::ButtonDown(TMouseButton button, std::uintptr_t wParam, std::intptr_t lParam,
                             bool twice) {
  lastMousePoint_ = ClientPoint(lParam);
  if (button != TMouseButton::mbRight && !pressed_) {
    pressed_ = true;
    pressedButton_ = button;
    os::SetMouseCapture(handle_);
  }
  TShiftState shift = ShiftStateFromKeys(KeysOf(wParam));
  if (twice) {
    shift.Include(TShiftStateElement::ssDouble);
    if (button == TMouseButton::mbLeft && OnDblClick) OnDblClick(this);
  }
  if (OnMouseDown) OnMouseDown(this, button, shift, lastMousePoint_.X, lastMousePoint_.Y);
}

void TWinControl::ButtonUp(TMouseButton button, std::uintptr_t wParam, std::intptr_t lParam) {
  lastMousePoint_ = ClientPoint(lParam);
  if (pressed_ && !(KeysOf(wParam) & kButtonKeys)) {
    pressed_ = false;
    if (os::MouseCapture() == handle_) os::ReleaseMouseCapture();
  }
  if (OnMouseUp)
    OnMouseUp(this, button, ShiftStateFromKeys(KeysOf(wParam)), lastMousePoint_.X,
              lastMousePoint_.Y);
}

// The capture went elsewhere (another window, the task switcher) before the release: the
// press ends there, so that whoever started a drag can end it.
void TWinControl::CaptureLost() {
  if (!pressed_) return;
  pressed_ = false;
  if (OnMouseUp) OnMouseUp(this, pressedButton_, {}, lastMousePoint_.X, lastMousePoint_.Y);
}

// One wheel message runs one handler: the first of this control and its parents that has
// one. Without any, the system passes it on to the windows beyond ours.
bool TWinControl::MouseWheel(std::uintptr_t wParam, std::intptr_t lParam) {
  const auto delta = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
  const os::Point screen = os::PointFromLParam(lParam);
  const TShiftState shift = ShiftStateFromKeys(KeysOf(wParam));
  for (TControl* control = this; control; control = control->GetParent()) {
    if (!control->OnMouseWheel) continue;
    bool handled = false;
    control->OnMouseWheel(control, shift, delta, {screen.x, screen.y}, handled);
    return true;
  }
  return false;
}

// A control without a window of its own lies in its parent's client area.
TPoint TControl::ClientToScreen(TPoint point) const {
  if (!parent_) return point;
  const os::WindowRect r = BoundsRect();
  return parent_->ClientToScreen({point.X + r.left, point.Y + r.top});
}

TPoint TControl::ScreenToClient(TPoint point) const {
  if (!parent_) return point;
  const os::WindowRect r = BoundsRect();
  const TPoint inParent = parent_->ScreenToClient(point);
  return {inParent.X - r.left, inParent.Y - r.top};
}

TPoint TWinControl::ClientToScreen(TPoint point) const {
  const os::Point p = os::ClientToScreen(Handle(), {point.X, point.Y});
  return {p.x, p.y};
}

TPoint TWinControl::ScreenToClient(TPoint point) const {
  const os::Point p = os::ScreenToClient(Handle(), {point.X, point.Y});
  return {p.x, p.y};
}

} // namespace vcl
