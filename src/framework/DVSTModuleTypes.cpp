#include "framework/DVSTModuleTypes.h"

#include "platform/vcl/EnumNames.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> kProcessingModes{"pmNormal", "pmBlockSave", "pmCopy",
                                                           "pmMute"};
constexpr std::array<std::string_view, 4> kCurveTypes{"ctLinear", "ctLogarithmic", "ctExponential",
                                                      "ctFrequencyScale"};
constexpr std::array<std::string_view, 7> kParameterPropertiesFlags{
    "ppfIsSwitch",    "ppfUsesIntegerMinMax",    "ppfUsesFloatStep",
    "ppfUsesIntStep", "ppfSupportsDisplayIndex", "ppfSupportsDisplayCategory",
    "ppfCanRamp"};
constexpr std::array<std::string_view, 12> kPluginCategories{
    "cgUnknown",     "cgEffect",         "cgSynth",  "cgAnalysis",
    "cgMastering",   "cgSpacializer",    "cgRoomFx", "cgSurroundFx",
    "cgRestoration", "cgOfflineProcess", "cgShell",  "cgGenerator"};
constexpr std::array<std::string_view, 27> kCanDos{"sendVstEvents",
                                                   "sendVstMidiEvent",
                                                   "sendVstTimeInfo",
                                                   "receiveVstEvents",
                                                   "receiveVstMidiEvent",
                                                   "receiveVstTimeInfo",
                                                   "offline",
                                                   "plugAsChannelInsert",
                                                   "plugAsSend",
                                                   "mixDryWet",
                                                   "noRealTime",
                                                   "multipass",
                                                   "metapass",
                                                   "_1in1out",
                                                   "_1in2out",
                                                   "_2in1out",
                                                   "_2in2out",
                                                   "_2in4out",
                                                   "_4in2out",
                                                   "_4in4out",
                                                   "_4in8out",
                                                   "_8in4out",
                                                   "_8in8out",
                                                   "midiProgramNames",
                                                   "LiveWithoutToolbar",
                                                   "conformsToWindowRules",
                                                   "bypass"};
static_assert(kCanDos.size() == kVstCanDoCount);

} // namespace

std::optional<TProcessingMode> vcl::TEnumNames<TProcessingMode>::FromName(std::string_view name) {
  return vcl::EnumFromName<TProcessingMode>(kProcessingModes, name);
}

std::optional<TCurveType> vcl::TEnumNames<TCurveType>::FromName(std::string_view name) {
  return vcl::EnumFromName<TCurveType>(kCurveTypes, name);
}

std::optional<TParameterPropertiesFlag>
vcl::TEnumNames<TParameterPropertiesFlag>::FromName(std::string_view name) {
  return vcl::EnumFromName<TParameterPropertiesFlag>(kParameterPropertiesFlags, name);
}

std::optional<TVstPluginCategory>
vcl::TEnumNames<TVstPluginCategory>::FromName(std::string_view name) {
  return vcl::EnumFromName<TVstPluginCategory>(kPluginCategories, name);
}

std::string_view CanDoText(TVstCanDo member) {
  std::string_view name = kCanDos[static_cast<std::size_t>(member)];
  if (name.starts_with('_')) name.remove_prefix(1);
  return name;
}

std::optional<TVstCanDo> vcl::TEnumNames<TVstCanDo>::FromName(std::string_view name) {
  return vcl::EnumFromName<TVstCanDo>(kCanDos, name);
}
