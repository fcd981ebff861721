#pragma once

#include "platform/vcl/Persistent.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TFormReader;

// A named object with an owner. The owner frees what it owns when it is freed itself; a
// component freed on its own leaves its owner's list.
class TComponent : public TPersistent {
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TComponent* Owner() const { return owner_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  TComponent* FindComponent(std::string_view name) const;

  // Reads this component's part of the form description that the reader is reading.
  virtual void ReadState(TFormReader& reader);
  // Called for a component read from a description before its own part is read, with the
  // component it is nested in.
  virtual void SetParentComponent(TComponent*) {}

private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
};

} // namespace vcl
