#include "platform/vcl/FormReader.h"

#include "platform/resources/resource.h"
#include "platform/vcl/Collection.h"
#include "platform/vcl/FormParser.h"
#include "platform/vcl/ScopedValue.h"
#include "platform/vcl/Streams.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

namespace vcl {
namespace {

struct TRegisteredClass {
  const TClass* Class;
  std::function<TComponent*(TComponent*)> Create;
};

std::vector<TRegisteredClass>& RegisteredClasses() {
  static std::vector<TRegisteredClass> classes;
  return classes;
}

const TRegisteredClass* FindRegisteredClass(std::string_view name) {
  for (const TRegisteredClass& registered : RegisteredClasses())
    if (registered.Class->Name() == name) return &registered;
  return nullptr;
}

std::string Located(const std::string& path, const TFormProperty& property,
                    const std::string& reason) {
  return "Line " + std::to_string(property.Line) + ": Error reading " + path + "." + property.Name +
         ": " + reason;
}

// Resource names, and with them class names, are found without regard to case.
bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

void Read(TComponent& instance, const TFormObject& description) {
  instance.SetName(description.Name);
  TFormReader reader(instance, description);
  instance.ReadState(reader);
}

} // namespace

TFormReader::TFormReader(TComponent& root, const TFormObject& description)
    : root_(&root), current_(&description), container_(&root), path_(description.Name) {}

void TFormReader::ReadData(TComponent& instance) {
  ReadProperties(instance, current_->Properties, path_);
  const TScopedValue<TComponent*> container(container_, &instance);
  for (const TFormObject& child : current_->Children) ReadChild(child);
}

void TFormReader::ReadCollection(TCollection& collection, const TFormValue& value) {
  const auto& items = value.AsItems();
  const std::string path = path_;
  collection.Clear();
  for (std::size_t i = 0; i < items.size(); ++i)
    ReadProperties(collection.Add(), items[i], path + "[" + std::to_string(i) + "]");
}

void TFormReader::ReadProperties(TObject& instance, const std::vector<TFormProperty>& properties,
                                 std::string path) {
  for (const TFormProperty& property : properties) {
    const TPropertyInfo* info = instance.ClassType().FindProperty(property.Name);
    if (!info) throw EReadError(Located(path, property, "Property does not exist"));
    // The items of a collection property are read below the property's own path.
    const TScopedValue<std::string> scope(path_, path + "." + property.Name);
    try {
      info->Set(instance, property.Value, *this);
    } catch (const EInvalidValue& e) {
      throw EReadError(Located(path, property, e.Message()));
    }
  }
}

void TFormReader::ReadChild(const TFormObject& child) {
  const TRegisteredClass* registered = FindRegisteredClass(child.ClassName);
  if (!registered)
    throw EReadError("Line " + std::to_string(child.Line) + ": Class " + child.ClassName +
                     " not found");
  TComponent* component = registered->Create(root_);
  component->SetName(child.Name);
  component->SetParentComponent(container_);
  const TScopedValue<const TFormObject*> object(current_, &child);
  const TScopedValue<std::string> path(path_, child.Name);
  component->ReadState(*this);
}

std::any TFormReader::BindMethod(const std::string& name) const {
  const TMethodInfo* method = root_->ClassType().FindMethod(name);
  if (!method)
    throw EInvalidValue("Method " + name + " not found in " + std::string(root_->ClassName()));
  return method->Bind(*root_);
}

void ReadComponent(TComponent& instance, std::string_view text) {
  Read(instance, ParseFormDescription(text));
}

bool ReadComponentRes(std::string_view className, TComponent& instance) {
  const auto data = res::FindResourceData(className, res::kRawData);
  if (!data) return false;
  const TFormObject description = ParseFormDescription(
      std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
  if (!SameText(description.ClassName, className))
    throw EReadError("The form description " + std::string(className) + " describes a " +
                     description.ClassName);
  Read(instance, description);
  return true;
}

void InitInheritedComponent(TComponent& instance, const TClass& rootAncestor) {
  std::vector<const TClass*> classes;
  for (const TClass* c = &instance.ClassType(); c && c != &rootAncestor; c = c->Parent())
    classes.push_back(c);
  bool found = false;
  for (auto c = classes.rbegin(); c != classes.rend(); ++c)
    found = ReadComponentRes((*c)->Name(), instance) || found;
  if (!found) throw EResNotFound("Resource " + std::string(instance.ClassName()) + " not found");
}

void RegisterClass(const TClass& componentClass,
                   std::function<TComponent*(TComponent* owner)> create) {
  RegisteredClasses().push_back({&componentClass, std::move(create)});
}

} // namespace vcl
