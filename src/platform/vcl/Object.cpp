/*
 * Answers questions about a class by walking from it through its parents until the null parent of
 * the root. The nearest class wins, so a descendant's property or method hides an ancestor's entry
 * of the same name.
 */
#include "platform/vcl/Object.h"

namespace vcl {

TClass::TClass(std::string_view name, const TClass* parent, std::vector<TPropertyInfo> properties,
               std::vector<TMethodInfo> methods)
    : name_(name), parent_(parent), properties_(std::move(properties)),
      methods_(std::move(methods)) {}

// Compares addresses, not names, so each class needs its one static TClass; a class counts as
// inheriting from itself.
bool TClass::InheritsFrom(const TClass& ancestor) const {
  for (const TClass* c = this; c; c = c->parent_)
    if (c == &ancestor) return true;
  return false;
}

const TPropertyInfo* TClass::FindProperty(std::string_view name) const {
  for (const TClass* c = this; c; c = c->parent_)
    for (const TPropertyInfo& info : c->properties_)
      if (info.Name == name) return &info;
  return nullptr;
}

const TMethodInfo* TClass::FindMethod(std::string_view name) const {
  for (const TClass* c = this; c; c = c->parent_)
    for (const TMethodInfo& info : c->methods_)
      if (info.Name == name) return &info;
  return nullptr;
}

const TClass& TObject::StaticClass() {
  static const TClass info{"TObject", nullptr};
  return info;
}

} // namespace vcl
