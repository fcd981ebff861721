/*
 * Describes the sub-plug-ins of a shell module as collection items that can be set by property
 * name. Unlike parameters and programs, an item reports nothing to the module when it is created;
 * it just remembers which module it belongs to. Its ID is held as a packed integer, while the
 * published property takes it as text.
 */
#include "framework/DVSTShellPlugins.h"

#include "framework/DVSTModuleBase.h"
#include "platform/vcl/PublishedProperties.h"

TCustomVstShellPlugin::TCustomVstShellPlugin(TCustomVstShellPlugins& collection)
    : vcl::TCollectionItem(collection), FVSTModule(&collection.VSTModule()) {}

const vcl::TClass& TCustomVstShellPlugin::StaticClass() {
  using T = TCustomVstShellPlugin;
  using vcl::Property;
  // UniqueID is bound to the setter that takes text, not to the integer field of the same name.
  static const vcl::TClass info{"TCustomVstShellPlugin",
                                &vcl::TCollectionItem::StaticClass(),
                                {
                                    Property("DisplayName", &T::SetDisplayName),
                                    Property("numInputs", &T::numInputs),
                                    Property("numOutputs", &T::numOutputs),
                                    Property("numParams", &T::numParams),
                                    Property("numPrograms", &T::numPrograms),
                                    Property("PlugCategory", &T::PlugCategory),
                                    Property("UniqueID", &T::SetUniqueID),
                                    Property("OnInstanciate", &T::OnInstanciate),
                                }};
  return info;
}

std::string TCustomVstShellPlugin::GetUniqueID() const {
  return FourCharsToString(UniqueID);
}

void TCustomVstShellPlugin::SetUniqueID(const std::string& id) {
  // "Abcd" becomes 0x41626364 and "Ab" becomes 0x41620000.
  UniqueID = FourCharsFromString(id);
}

void TCustomVstShellPlugin::SetDisplayName(const std::string& value) {
  FDisplayName = value.substr(0, 50);
}

void TCustomVstShellPlugin::AssignTo(vcl::TPersistent* dest) const {
  auto* item = dynamic_cast<TCustomVstShellPlugin*>(dest);
  if (!item) return vcl::TCollectionItem::AssignTo(dest);
  // The ID, the counts, the category and the event stay those of dest, so a copy does not take on
  // the source's ID.
  item->SetDisplayName(FDisplayName);
}

const vcl::TClass& TCustomVstShellPlugins::StaticClass() {
  static const vcl::TClass info{"TCustomVstShellPlugins", &vcl::TOwnedCollection::StaticClass()};
  return info;
}
