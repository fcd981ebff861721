#pragma once

// The sub-plug-ins that a shell module presents to its host, and the module's collection of
// them.

#include "framework/DVSTModuleEvents.h"
#include "framework/DVSTModuleTypes.h"
#include "platform/vcl/TypedCollection.h"

#include <cstdint>
#include <string>

class TCustomVSTModule;
class TCustomVstShellPlugins;

class TCustomVstShellPlugin : public vcl::TCollectionItem {
public:
  explicit TCustomVstShellPlugin(TCustomVstShellPlugins& collection);

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // A negative count keeps the module's own.
  std::int32_t numInputs = -1;
  std::int32_t numOutputs = -1;
  std::int32_t numParams = -1;
  std::int32_t numPrograms = -1;
  TVstPluginCategory PlugCategory = TVstPluginCategory::cgUnknown;
  // Packed with the first character in the most significant byte.
  std::int32_t UniqueID = 0;
  TUIDInstantiateEvent OnInstanciate;

  // The ID as four characters, most significant first. A shorter text is padded with zeros;
  // characters after the fourth are ignored.
  std::string GetUniqueID() const;
  void SetUniqueID(const std::string& id);

  const std::string& DisplayName() const { return FDisplayName; }
  std::string GetDisplayName() const override { return FDisplayName; }
  void SetDisplayName(const std::string& value) override; // first 50 characters
  TCustomVSTModule& VSTModule() const { return *FVSTModule; }

  // Copies the display name only.
  void AssignTo(vcl::TPersistent* dest) const override;

private:
  std::string FDisplayName = "Init";
  TCustomVSTModule* FVSTModule;
};

// Frees the items from the first to the last.
class TCustomVstShellPlugins
    : public vcl::TTypedCollection<TCustomVstShellPlugins, TCustomVstShellPlugin, TCustomVSTModule,
                                   vcl::TFreeOrder::FirstToLast> {
public:
  using TTypedCollection::TTypedCollection;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TCustomVSTModule& VSTModule() const { return OwnerObject(); }
};
