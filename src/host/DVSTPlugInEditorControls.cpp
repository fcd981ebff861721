#include "host/DVSTPlugInEditorControls.h"

#include <algorithm>

TBuiltInEditorControls::~TBuiltInEditorControls() {
  FreeFrom(0);
}

const vcl::TClass& TBuiltInEditorControls::StaticClass() {
  static const vcl::TClass info{"TBuiltInEditorControls", &vcl::TComponent::StaticClass()};
  return info;
}

void TBuiltInEditorControls::SetHostControl(vcl::TWinControl* control) {
  if (control == host_) return;
  // A host control that also carries controls stays watched for them.
  if (std::find(controls_.begin(), controls_.end(), watchedHost_) == controls_.end())
    RemoveFreeNotification(watchedHost_);
  host_ = control;
  watchedHost_ = control;
  FreeNotification(watchedHost_);
}

void TBuiltInEditorControls::Add(vcl::TComponent& control, std::size_t position) {
  position = std::min(position, controls_.size());
  controls_.insert(controls_.begin() + static_cast<std::ptrdiff_t>(position), &control);
  FreeNotification(&control);
}

void TBuiltInEditorControls::FreeFrom(std::size_t position) {
  while (controls_.size() > position) {
    vcl::TComponent* control = controls_[position];
    controls_.erase(controls_.begin() + static_cast<std::ptrdiff_t>(position));
    // It tells of its end as it goes, which also forgets it as the host control.
    vcl::Free(control);
  }
}

void TBuiltInEditorControls::Notification(vcl::TComponent* component, vcl::TOperation) {
  if (component == watchedHost_) {
    host_ = nullptr;
    watchedHost_ = nullptr;
  }
  std::erase(controls_, component);
}
