// The module as a shell of several sub-plug-ins: the host lists them, then loads one by its ID.

#include "framework/DVSTModuleBase.h"
#include "framework/DVSTText.h"

std::int32_t TCustomVSTModule::ShellGetNextPlugin(char* name) {
  if (!name) return 0;
  if (FShellPluginIndex >= FShellPlugins->Count()) {
    FShellPluginIndex = 0;
    return 0;
  }
  const TCustomVstShellPlugin& plugin = FShellPlugins->Items(FShellPluginIndex++);
  CopyVstText(plugin.DisplayName(), name, kVstMaxShellNameLen);
  return plugin.UniqueID;
}

// The module becomes the sub-plug-in whose ID the host names.
void TCustomVSTModule::SelectShellPlugin() {
  const std::int32_t id = GetHostCurrentId();
  if (id <= 0) return;
  TCustomVstShellPlugin* plugin = nullptr;
  for (int i = 0; i < FShellPlugins->Count() && !plugin; ++i)
    if (FShellPlugins->Items(i).UniqueID == id) plugin = &FShellPlugins->Items(i);
  if (!plugin) return;
  FEffect.uniqueID = id;
  if (plugin->numInputs >= 0) FEffect.numInputs = plugin->numInputs;
  if (plugin->numOutputs >= 0) FEffect.numOutputs = plugin->numOutputs;
  if (plugin->numPrograms >= 0) FEffect.numPrograms = plugin->numPrograms;
  if (plugin->numParams >= 0) FEffect.numParams = plugin->numParams;
  PlugCategory = plugin->PlugCategory;
  if (plugin->OnInstanciate) plugin->OnInstanciate(this, FourCharsToString(id));
  IOChanged();
}
