// The controller map: the MIDI controller of every parameter, kept in the machine's registry
// hive, read at construction and written at destruction.

#include "dsp/BrovaneDM.h"

#include "platform/vcl/Registry.h"

#include <string_view>

namespace {

constexpr std::string_view kControllerMapKey = "Software\\MurkwellTibbolo\\Brovane";
constexpr std::int32_t kNoController = -1;

std::string ControllerValueName(std::int32_t index) {
  return "CC Parameter " + std::to_string(index);
}

} // namespace

// A key that is missing, or that refuses full access, leaves every controller at -1.
void TBrovaneDataModule::VSTModuleCreate(vcl::TObject*) {
  vcl::TRegistry registry(os::RegistryAccess::FullAccess);
  registry.RootKey = os::RegistryHive::LocalMachine;
  if (!registry.OpenKey(kControllerMapKey, false)) return;
  for (std::int32_t i = 0; i < ParameterProperties().Count(); ++i)
    // A value that is missing or holds no integer assigns no controller.
    ParameterProperties().Items(i).CC =
        vcl::StoredInteger(registry, ControllerValueName(i)).value_or(kNoController);
}

// Every value is written, changed or not; a failing write raises and ends the writing.
void TBrovaneDataModule::VSTModuleDestroy(vcl::TObject*) {
  vcl::TRegistry registry(os::RegistryAccess::FullAccess);
  registry.RootKey = os::RegistryHive::LocalMachine;
  if (!registry.OpenKey(kControllerMapKey, true)) return;
  for (std::int32_t i = 0; i < ParameterProperties().Count(); ++i)
    registry.WriteInteger(ControllerValueName(i), ParameterProperties().Items(i).CC);
}
