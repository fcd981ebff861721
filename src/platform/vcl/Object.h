#pragma once

// The root of the class library: run-time class information, with the tables of published
// properties and methods that form descriptions are read through, and the two-phase
// construction and destruction that let a class run code of its descendants.

#include <any>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

class TObject;
class TFormReader;
class TFormValue;

// A published property: applies a value read from a form description to an instance.
struct TPropertyInfo {
  std::string_view Name;
  std::function<void(TObject& instance, const TFormValue& value, TFormReader& reader)> Set;
};

// A published method: makes an event of the method's own type, bound to an instance.
struct TMethodInfo {
  std::string_view Name;
  std::function<std::any(TObject& instance)> Bind;
};

class TClass {
public:
  TClass(std::string_view name, const TClass* parent, std::vector<TPropertyInfo> properties = {},
         std::vector<TMethodInfo> methods = {});

  std::string_view Name() const { return name_; }
  const TClass* Parent() const { return parent_; }
  bool InheritsFrom(const TClass& ancestor) const;
  // Both look in this class first, then in its ancestors.
  const TPropertyInfo* FindProperty(std::string_view name) const;
  const TMethodInfo* FindMethod(std::string_view name) const;

private:
  std::string_view name_;
  const TClass* parent_;
  std::vector<TPropertyInfo> properties_;
  std::vector<TMethodInfo> methods_;
};

class TObject {
public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClass& StaticClass();
  virtual const TClass& ClassType() const { return StaticClass(); }
  std::string_view ClassName() const { return ClassType().Name(); }

  // Create runs this once the most derived constructor has finished, Free before the first
  // destructor runs: the two places where a class may call into its descendants.
  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}
};

// Constructs an object and completes it. When completing fails, the object is destroyed
// again (without BeforeDestruction) and the failure passes on.
template <class T, class... Args>
T* Create(Args&&... args) {
  std::unique_ptr<T> instance(new T(std::forward<Args>(args)...));
  instance->AfterConstruction();
  return instance.release();
}

inline void Free(TObject* instance) {
  if (!instance) return;
  instance->BeforeDestruction();
  delete instance;
}

struct TFreeDeleter {
  void operator()(TObject* instance) const { Free(instance); }
};
template <class T>
using TOwnedPtr = std::unique_ptr<T, TFreeDeleter>;

} // namespace vcl
