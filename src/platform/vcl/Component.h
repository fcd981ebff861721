#pragma once

#include "platform/rtl/exception.h"
#include "platform/vcl/Persistent.h"

#include <cstdint>

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TFormReader;

// A name that another component of the same owner already has.
class EComponentError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// What a component's Notification reports about another component: that it is being destroyed.
enum class TOperation { opRemove };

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
  // Raises EComponentError when the owner already has a component of that name.
  void SetName(std::string name);
  // Free for the program's own use.
  std::int32_t Tag = 0;

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  TComponent* FindComponent(std::string_view name) const;

  // Either of the two components hears through Notification when the other one is destroyed,
  // whoever owns them; RemoveFreeNotification ends that. Nothing happens while either of them
  // is being destroyed.
  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  // Reads this component's part of the form description that the reader is reading.
  virtual void ReadState(TFormReader& reader);
  // Called for a component read from a description before its own part is read, with the
  // component it is nested in.
  virtual void SetParentComponent(TComponent*) {}

protected:
  // Called from the destroyed component's destructor: by then component can only be compared.
  virtual void Notification(TComponent*, TOperation) {}

private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);

  TComponent* owner_;
  std::string name_;
  std::vector<TComponent*> components_;
  std::vector<TComponent*> freeNotifies_;
  bool destroying_ = false;
};

} // namespace vcl
