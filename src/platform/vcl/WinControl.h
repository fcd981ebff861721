#pragma once

#include "platform/os/window.h"
#include "platform/vcl/Control.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

// What a window is created with; CreateParams overrides may change it.
struct TCreateParams {
  std::string Caption;
  std::int32_t X = 0;
  std::int32_t Y = 0;
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  os::WindowBorder Border = os::WindowBorder::None;
  bool Child = true;
  // The parent of a child window, the owner of a top-level one.
  os::WindowHandle WndParent = nullptr;
};

// A control with a window of its own, created when it is first needed: when the control is
// shown on a parent that has its window, or when its Handle is asked for.
class TWinControl : public TControl, private os::WindowClient {
public:
  explicit TWinControl(TComponent* owner) : TControl(owner) {}
  ~TWinControl() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // Creating the window on demand does not change what the control is, hence const.
  os::WindowHandle Handle() const;
  bool HandleAllocated() const { return handle_ != nullptr; }
  void HandleNeeded();
  // Adopts a window that someone else made and destroys; the control only names it and
  // never makes one of its own, not even when the window given is nil.
  void SetHandle(os::WindowHandle handle);
  void DestroyHandle();

  int ControlCount() const { return static_cast<int>(controls_.size()); }
  TControl* Controls(int index) const;

  void SetBounds(std::int32_t left, std::int32_t top, std::int32_t width,
                 std::int32_t height) override;
  void Invalidate() override;
  TPoint ClientToScreen(TPoint point) const override;
  TPoint ScreenToClient(TPoint point) const override;
  void SetParent(TWinControl* parent) override;
  // Draws what lies under child into the device context of child's window (0: none), for a
  // child that shows its parent through itself. Nothing by default.
  virtual void PaintBackgroundOf(const TControl& child, std::uintptr_t dc);
  // Makes this the active control of its form and gives it the keyboard focus when shown.
  void SetFocus();
  // The control's place in its parent's order of keyboard focus; kept as it is given.
  std::int32_t TabOrder = -1;

  // A window outside the class library to be the parent, for a control without Parent.
  os::WindowHandle GetParentWindow() const { return parentWindow_; }
  void SetParentWindow(os::WindowHandle window);
  TProperty<TWinControl, os::WindowHandle, &TWinControl::GetParentWindow,
            &TWinControl::SetParentWindow>
      ParentWindow{*this};

protected:
  virtual void CreateParams(TCreateParams& params);
  virtual os::WindowBorder Border() const { return os::WindowBorder::None; }
  // Whether the control may have a window with neither Parent nor ParentWindow.
  virtual bool CanBeTopLevel() const { return false; }
  // The control's own handling of a message; false leaves it to the default handling.
  virtual bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                       std::intptr_t& result);
  virtual void Paint() {}
  // Makes the control's window; controls that wrap a window of the system override it.
  virtual os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                              os::WindowClient* client);
  void RecreateWnd();
  // Creates the window when the control is to be seen, and shows or hides it.
  void UpdateShowing();

  os::WindowRect BoundsRect() const override;
  os::WindowSize ClientSize() const override;
  void VisibleChanged() override;

private:
  friend class TControl;

  bool HandleWindowMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                           std::intptr_t& result) override;
  void CreateHandle();
  void BecomeActiveControl();
  // The mouse messages, as events (ControlMouse.cpp).
  bool MouseMessage(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                    std::intptr_t& result);
  void ButtonDown(TMouseButton button, std::uintptr_t wParam, std::intptr_t lParam, bool twice);
  void ButtonUp(TMouseButton button, std::uintptr_t wParam, std::intptr_t lParam);
  bool MouseWheel(std::uintptr_t wParam, std::intptr_t lParam);
  void CaptureLost();
  void ReleaseCaptureWithin();
  bool OwnsWindow() const { return handle_ && !adopted_; }
  void InsertControl(TControl& control);
  void RemoveControl(TControl& control);
  void AlignControls();

  std::vector<TControl*> controls_;
  os::WindowHandle handle_ = nullptr;
  bool adopted_ = false;
  os::WindowHandle parentWindow_ = nullptr;
  bool aligning_ = false;
  // A press holds the capture until its release; a capture lost before then ends the press.
  bool pressed_ = false;
  TMouseButton pressedButton_ = TMouseButton::mbLeft;
  TPoint lastMousePoint_;
};

// The form that the control sits on, or nil.
class TCustomForm;
TCustomForm* GetParentForm(TControl& control);

} // namespace vcl
