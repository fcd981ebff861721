#include "platform/vcl/Component.h"

#include "platform/vcl/FormReader.h"
#include "platform/vcl/ListError.h"

#include <algorithm>

namespace vcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->Insert(this);
}

// Each turn takes one entry, and a component that is going takes no new one: the loops end
// whatever the notified do, and nothing is left to name this component afterwards.
TComponent::~TComponent() {
  destroying_ = true;
  while (!freeNotifies_.empty()) {
    TComponent* other = freeNotifies_.back();
    RemoveFreeNotification(other);
    other->Notification(this, TOperation::opRemove);
  }
  // The last one first, as the class library does.
  while (!components_.empty()) Free(components_.back());
  if (owner_) owner_->Remove(this);
}

const TClass& TComponent::StaticClass() {
  static const TClass info{"TComponent", &TPersistent::StaticClass()};
  return info;
}

void TComponent::SetName(std::string name) {
  if (owner_ && !name.empty()) {
    const TComponent* other = owner_->FindComponent(name);
    if (other && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const {
  CheckListIndex(index, ComponentCount());
  return components_[index];
}

TComponent* TComponent::FindComponent(std::string_view name) const {
  for (TComponent* component : components_)
    if (!name.empty() && component->name_ == name) return component;
  return nullptr;
}

void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this || destroying_ || component->destroying_) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) != freeNotifies_.end())
    return;
  freeNotifies_.push_back(component);
  component->freeNotifies_.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  std::erase(freeNotifies_, component);
  std::erase(component->freeNotifies_, this);
}

void TComponent::ReadState(TFormReader& reader) {
  reader.ReadData(*this);
}

void TComponent::Insert(TComponent* component) {
  components_.push_back(component);
}

void TComponent::Remove(TComponent* component) {
  components_.erase(std::remove(components_.begin(), components_.end(), component),
                    components_.end());
  component->owner_ = nullptr;
}

} // namespace vcl
