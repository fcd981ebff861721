#pragma once

// Reads form descriptions into objects when they are constructed.
//
// A form description is a text file, embedded as an RCDATA resource named after the class it
// describes (in capitals, e.g. TTESTVSTMODULE), that holds one object:
//
//   // comments run to the end of the line
//   object TestVSTModule: TTestVSTModule
//     EffectName = "Test Effect"          strings in double quotes; \" and \\ inside
//     VersionMinor = 2                    integers, and numbers with '.' (any locale)
//     SampleRate = 44100.0
//     PlugCategory = cgEffect             identifiers: enumeration members, True and False
//     Flags = [effFlagsCanMono, effFlagsCanReplacing]     sets
//     OnOpen = VSTModuleOpen              events: the name of a published method of the root
//     VstTimeInfo.SampleRate = 44100.0    a property of an object the instance holds
//     Programs = <                        collections: their items, each with its properties
//       item
//         DisplayName = "Default"
//       end
//     >
//     object Timer: TTimer                nested components, after the properties
//       Interval = 28
//     end
//   end
//
// Properties are set in the order of the file, each through the setter in its class's table
// of published properties; collection items are created as they are listed; nested objects
// are created from registered classes with the root as owner. Once a component's part is read,
// its ReadState override runs its own steps.

#include "platform/vcl/Component.h"
#include "platform/vcl/FormDescription.h"

#include <any>
#include <functional>
#include <string>
#include <string_view>

namespace vcl {

class TCollection;

class TFormReader {
public:
  TFormReader(TComponent& root, const TFormObject& description);

  TComponent& Root() const { return *root_; }

  // Reads the properties and nested objects of the object being read into instance; the
  // base of TComponent::ReadState.
  void ReadData(TComponent& instance);
  // Replaces the collection's items by the items that value lists.
  void ReadCollection(TCollection& collection, const TFormValue& value);
  // The root's published method named by value, as an event of type Event.
  template <class Event>
  Event BindEvent(const TFormValue& value) const;

private:
  void ReadProperties(TObject& instance, const std::vector<TFormProperty>& properties,
                      std::string path);
  void ReadChild(const TFormObject& child);
  std::any BindMethod(const std::string& name) const;

  TComponent* root_;
  const TFormObject* current_;
  // The component whose nested objects are being read.
  TComponent* container_;
  std::string path_;
};

template <class Event>
Event TFormReader::BindEvent(const TFormValue& value) const {
  const std::string& name = value.AsIdentifier();
  std::any method = BindMethod(name);
  if (const auto* event = std::any_cast<Event>(&method)) return *event;
  throw EInvalidValue("Method " + name + " does not fit the event");
}

// Reads a description's text into instance: its name, then instance.ReadState.
void ReadComponent(TComponent& instance, std::string_view text);
// Reads the embedded description of className into instance; false when there is none.
bool ReadComponentRes(std::string_view className, TComponent& instance);
// Reads the descriptions of every class from the one below rootAncestor down to the
// instance's own class, base class first. Raises EResNotFound "Resource <class> not found"
// when none of them has one.
void InitInheritedComponent(TComponent& instance, const TClass& rootAncestor);

// Makes a class known to the reader for nested objects.
void RegisterClass(const TClass& componentClass,
                   std::function<TComponent*(TComponent* owner)> create);
template <class T>
void RegisterClass() {
  RegisterClass(T::StaticClass(), [](TComponent* owner) { return Create<T>(owner); });
}

} // namespace vcl
