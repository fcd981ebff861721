#include "platform/vcl/WinControl.h"

#include "platform/os/system_control.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/ListError.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/ScopedValue.h"

#include <algorithm>

namespace vcl {

TWinControl::~TWinControl() {
  DestroyHandle();
  for (TControl* control : controls_) control->parent_ = nullptr;
}

const TClass& TWinControl::StaticClass() {
  static const TClass info{
      "TWinControl", &TControl::StaticClass(), {Property("TabOrder", &TWinControl::TabOrder)}};
  return info;
}

os::WindowHandle TWinControl::Handle() const {
  const_cast<TWinControl*>(this)->HandleNeeded();
  return handle_;
}

void TWinControl::HandleNeeded() {
  if (!handle_ && !adopted_) CreateHandle();
}

void TWinControl::SetHandle(os::WindowHandle handle) {
  if (OwnsWindow()) DestroyHandle();
  handle_ = handle;
  adopted_ = true;
}

void TWinControl::DestroyHandle() {
  if (!handle_) return;
  // The capture goes with the window; a press cut short by that is not reported.
  pressed_ = false;
  for (TControl* control : controls_)
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->DestroyHandle();
  if (OwnsWindow()) {
    bounds_ = os::WindowBounds(handle_);
    os::DestroyControlWindow(handle_);
  }
  handle_ = nullptr;
}

void TWinControl::RecreateWnd() {
  if (!OwnsWindow()) return;
  DestroyHandle();
  UpdateShowing();
}

void TWinControl::CreateHandle() {
  // Making the parent's window shows the parent's children, this control among them: then
  // the window this call was to make exists already, and a second one would be lost.
  if (GetParent()) GetParent()->HandleNeeded();
  if (handle_) return;
  TCreateParams params;
  CreateParams(params);
  if (params.Child && !params.WndParent)
    throw EInvalidOperation("Control '" + Name() + "' has no parent window");
  const os::WindowParams window{params.Caption,
                                {params.X, params.Y, params.Width, params.Height},
                                params.Border,
                                params.Child,
                                params.WndParent};
  handle_ = CreateWindowHandle(window, this);
  if (!handle_) throw EInvalidOperation("Error creating window");
  for (TControl* control : controls_)
    if (auto* child = dynamic_cast<TWinControl*>(control)) child->UpdateShowing();
  if (visible_) os::ShowControlWindow(handle_, true);
}

os::WindowHandle TWinControl::CreateWindowHandle(const os::WindowParams& params,
                                                 os::WindowClient* client) {
  return os::CreateControlWindow(params, client);
}

void TWinControl::PaintBackgroundOf(const TControl&, std::uintptr_t) {}

void TWinControl::CreateParams(TCreateParams& params) {
  params.X = bounds_.left;
  params.Y = bounds_.top;
  params.Width = bounds_.width;
  params.Height = bounds_.height;
  params.Border = Border();
  params.Child = true;
  params.WndParent = GetParent() ? GetParent()->handle_ : parentWindow_;
}

void TWinControl::UpdateShowing() {
  const bool placeable =
      GetParent() ? GetParent()->HandleAllocated() : parentWindow_ || CanBeTopLevel();
  if (visible_ && placeable) HandleNeeded();
  if (!OwnsWindow()) return;
  if (!visible_) ReleaseCaptureWithin();
  os::ShowControlWindow(handle_, visible_);
}

// A window that is hidden during a press ends it, as a press that lost the capture, so that
// nothing that the press started (a hidden pointer) outlasts the window.
void TWinControl::ReleaseCaptureWithin() {
  for (os::WindowHandle w = os::MouseCapture(); w; w = os::WindowParent(w))
    if (w == handle_) {
      os::ReleaseMouseCapture();
      return;
    }
}

void TWinControl::VisibleChanged() {
  UpdateShowing();
}

TControl* TWinControl::Controls(int index) const {
  CheckListIndex(index, ControlCount());
  return controls_[index];
}

void TWinControl::SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                            std::int32_t height) {
  bounds_ = {left, top, width, height};
  if (OwnsWindow()) os::SetWindowBounds(handle_, bounds_);
  RememberParentSize();
  AlignControls();
  RequestAlign();
}

os::WindowRect TWinControl::BoundsRect() const {
  return OwnsWindow() ? os::WindowBounds(handle_) : bounds_;
}

os::WindowSize TWinControl::ClientSize() const {
  if (OwnsWindow()) return os::ClientSize(handle_);
  const os::WindowSize frame = os::FrameSize(Border());
  return {bounds_.width - frame.width, bounds_.height - frame.height};
}

void TWinControl::Invalidate() {
  if (handle_) os::InvalidateWindow(handle_);
}

void TWinControl::SetParent(TWinControl* parent) {
  if (parent == GetParent()) return;
  if (OwnsWindow()) DestroyHandle();
  TControl::SetParent(parent);
  UpdateShowing();
}

// Between two foreign parents the window moves; otherwise it is made anew where it belongs.
void TWinControl::SetParentWindow(os::WindowHandle window) {
  if (window == parentWindow_) return;
  const os::WindowHandle previous = std::exchange(parentWindow_, window);
  if (GetParent()) return;
  if (OwnsWindow() && previous && window) {
    os::SetWindowParent(handle_, window);
    return;
  }
  if (OwnsWindow()) DestroyHandle();
  UpdateShowing();
}

// A control that has no window yet, being nowhere on the screen, only becomes the active one.
void TWinControl::SetFocus() {
  BecomeActiveControl();
  if (visible_ && handle_) os::FocusWindow(handle_);
}

void TWinControl::BecomeActiveControl() {
  TCustomForm* form = GetParentForm(*this);
  if (form && form != this) form->ActiveControl = this;
}

bool TWinControl::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                          std::intptr_t& result) {
  if (MouseMessage(message, wParam, lParam, result)) return true;
  switch (message) {
  case os::kWmPaint:
    Paint();
    return true;
  case os::kWmSize:
    AlignControls();
    return false;
  // However the control got the focus (a click into a system control), it is now the active one.
  case os::kWmSetFocus:
    BecomeActiveControl();
    return false;
  // A system control's notification goes back to the control it came from.
  case os::kWmCommand:
  case os::kWmHScroll:
  case os::kWmVScroll:
    if (!lParam) return false;
    result = os::SendWindowMessage(reinterpret_cast<os::WindowHandle>(lParam),
                                   os::kCnBase + message, wParam, lParam);
    return true;
  default:
    return false;
  }
}

// Failures of the control's handling go to the application, never to the system.
bool TWinControl::HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam,
                                      std::intptr_t lParam, std::intptr_t& result) {
  if (message == os::kWmNcDestroy) {
    if (OwnsWindow()) bounds_ = os::WindowBounds(handle_);
    handle_ = nullptr;
    return false;
  }
  try {
    return WndProc(message, wParam, lParam, result);
  } catch (...) {
    Application().HandleException(this);
    result = 0;
    return true;
  }
}

void TWinControl::InsertControl(TControl& control) {
  controls_.push_back(&control);
}

void TWinControl::RemoveControl(TControl& control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), &control), controls_.end());
}

void TWinControl::AlignControls() {
  if (aligning_) return;
  const TScopedValue<bool> aligning(aligning_, true);
  const os::WindowSize client = ClientSize();
  for (TControl* control : controls_) {
    if (control->GetAlign() == TAlign::alClient)
      control->SetBounds(0, 0, client.width, client.height);
    else
      control->FollowAnchors(client);
  }
}

TCustomForm* GetParentForm(TControl& control) {
  TControl* top = &control;
  while (top->GetParent()) top = top->GetParent();
  return dynamic_cast<TCustomForm*>(top);
}

} // namespace vcl
