#pragma once

// Enumerations of the effect module's properties and the names form descriptions give them.

#include "framework/DVSTEffect.h"
#include "platform/rtl/enum_set.h"
#include "platform/vcl/PublishedProperties.h"

#include <optional>
#include <string_view>

enum class TProcessingMode { pmNormal, pmBlockSave, pmCopy, pmMute };

enum class TCurveType { ctLinear, ctLogarithmic, ctExponential, ctFrequencyScale };

enum class TParameterPropertiesFlag {
  ppfIsSwitch,
  ppfUsesIntegerMinMax,
  ppfUsesFloatStep,
  ppfUsesIntStep,
  ppfSupportsDisplayIndex,
  ppfSupportsDisplayCategory,
  ppfCanRamp,
};
using TParameterPropertiesFlags = rtl::EnumSet<TParameterPropertiesFlag>;

// Ordinals are the published VST 2 plug-in category numbers.
enum class TVstPluginCategory {
  cgUnknown,
  cgEffect,
  cgSynth,
  cgAnalysis,
  cgMastering,
  cgSpacializer,
  cgRoomFx,
  cgSurroundFx,
  cgRestoration,
  cgOfflineProcess,
  cgShell,
  cgGenerator,
};

// Capabilities a module claims; member n is bit n of the set.
enum class TVstCanDo {
  sendVstEvents,
  sendVstMidiEvent,
  sendVstTimeInfo,
  receiveVstEvents,
  receiveVstMidiEvent,
  receiveVstTimeInfo,
  offline,
  plugAsChannelInsert,
  plugAsSend,
  mixDryWet,
  noRealTime,
  multipass,
  metapass,
  _1in1out,
  _1in2out,
  _2in1out,
  _2in2out,
  _2in4out,
  _4in2out,
  _4in4out,
  _4in8out,
  _8in4out,
  _8in8out,
  midiProgramNames,
  LiveWithoutToolbar,
  conformsToWindowRules,
  bypass,
};
using TVstCanDos = rtl::EnumSet<TVstCanDo>;
inline constexpr int kVstCanDoCount = 27;
// The text a host asks for: the member's name without the underscore that lets a name start
// with a digit.
std::string_view CanDoText(TVstCanDo member);

// What a module reports about one of its audio pins.
enum class TChannelPropertyFlag { cpfIsActive, cpfIsStereo, cpfUseSpeaker };
using TChannelPropertyFlags = rtl::EnumSet<TChannelPropertyFlag>;

template <>
struct vcl::TEnumNames<TEffFlag> {
  static std::optional<TEffFlag> FromName(std::string_view name) { return EffFlagFromName(name); }
};
template <>
struct vcl::TEnumNames<TProcessingMode> {
  static std::optional<TProcessingMode> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TCurveType> {
  static std::optional<TCurveType> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TParameterPropertiesFlag> {
  static std::optional<TParameterPropertiesFlag> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TVstPluginCategory> {
  static std::optional<TVstPluginCategory> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TVstCanDo> {
  static std::optional<TVstCanDo> FromName(std::string_view name);
};
