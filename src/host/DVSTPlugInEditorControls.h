#pragma once

// What a slot's built-in editors have made: every control, on whatever host control, and the
// host control last shown on. The slot is no component itself; this one hears for it when any of
// them is freed by someone else, so that it never names a freed control.

#include "platform/vcl/Component.h"
#include "platform/vcl/WinControl.h"

#include <cstddef>
#include <vector>

class TBuiltInEditorControls : public vcl::TComponent {
public:
  TBuiltInEditorControls() : vcl::TComponent(nullptr) {}
  // The controls still there go with it: their change handlers name the slot.
  ~TBuiltInEditorControls() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // Nil again once it is freed.
  vcl::TWinControl* HostControl() const { return host_; }
  void SetHostControl(vcl::TWinControl* control);

  // The controls are kept in the order in which they are to be freed; position is a place in
  // that order (Count for the end).
  std::size_t Count() const { return controls_.size(); }
  void Add(vcl::TComponent& control, std::size_t position);
  // Frees the controls from position on, in their order.
  void FreeFrom(std::size_t position);

protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

private:
  vcl::TWinControl* host_ = nullptr;
  // The host control as it was registered: when it tells of its end, only its component part is
  // left to compare with.
  vcl::TComponent* watchedHost_ = nullptr;
  std::vector<vcl::TComponent*> controls_;
};
