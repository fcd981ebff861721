#pragma once

#include "platform/vcl/WinControl.h"

namespace vcl {

// A plain windowed container for other controls.
class TPanel : public TWinControl {
public:
  explicit TPanel(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass() {
    static const TClass info{"TPanel", &TWinControl::StaticClass()};
    return info;
  }
  const TClass& ClassType() const override { return StaticClass(); }
};

} // namespace vcl
