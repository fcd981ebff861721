#pragma once

// Windowed controls and forms, as far as the plug-in framework reaches into them: a control's
// window, and a form's client size and the control that has the focus.

#include "platform/os/window_messages.h"
#include "platform/vcl/Component.h"

#include <cstdint>

namespace vcl {

class TWinControl : public TComponent {
public:
  explicit TWinControl(TComponent* owner) : TComponent(owner) {}

  static const TClass& StaticClass() {
    static const TClass info{"TWinControl", &TComponent::StaticClass()};
    return info;
  }
  const TClass& ClassType() const override { return StaticClass(); }

  // Until controls create windows of their own, whoever makes one gives it its window.
  os::WindowHandle Handle() const { return handle_; }
  void SetHandle(os::WindowHandle handle) { handle_ = handle; }

private:
  os::WindowHandle handle_ = nullptr;
};

class TCustomForm : public TWinControl {
public:
  explicit TCustomForm(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass() {
    static const TClass info{"TCustomForm", &TWinControl::StaticClass()};
    return info;
  }
  const TClass& ClassType() const override { return StaticClass(); }

  // Not owned: a control of the form, or nil.
  TWinControl* ActiveControl = nullptr;
  std::int32_t ClientWidth = 0;
  std::int32_t ClientHeight = 0;
};

} // namespace vcl
