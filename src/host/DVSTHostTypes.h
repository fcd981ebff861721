#pragma once

// Enumerations of the host component and its plug-in slots, the names form descriptions give
// them, and the events through which the host callback reaches the application.

#include "framework/DVSTEffect.h"
#include "platform/rtl/enum_set.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/PublishedProperties.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

struct TVstOfflineTask;

// Capabilities the host claims; member n is bit n of the set.
enum class THostCanDo {
  hcdSendVstEvents,
  hcdSendVstMidiEvent,
  hcdSendVstTimeInfo,
  hcdReceiveVstEvents,
  hcdReceiveVstMidiEvent,
  hcdReceiveVstTimeInfo,
  hcdReportConnectionChanges,
  hcdAcceptIOChanges,
  hcdSizeWindow,
  hcdAsyncProcessing,
  hcdOffline,
  hcdSupplyIdle,
  hcdSupportShell,
  hcdOpenFileSelector,
  hcdCloseFileSelector,
  hcdEditFile,
  hcdShellCategory,
  hcdStartStopProcess,
};
using THostCanDos = rtl::EnumSet<THostCanDo>;
inline constexpr int kHostCanDoCount = 18;
// The text a plug-in asks for the capability with.
std::string_view HostCanDoText(THostCanDo member);

// The built-in parameter editor's layout.
enum class TGUIStyle { gsOld, gsList };

// The published VST 2.4 plug-in categories, stored as the plug-in answers them.
enum class TPlugCategory : std::uint8_t {
  kpcUnknown,
  kpcEffect,
  kpcSynth,
  kpcAnalysis,
  kpcMastering,
  kpcSpacializer,
  kpcRoomFx,
  kpcSurroundFx,
  kpcRestoration,
  kpcOfflineProcess,
  kpcShell,
  kpcGenerator,
};

// What the host tells a plug-in about itself, by ordinal.
enum class TReplaceOrAccumulate { roa0NotSupported, roa1Replace, roa2Accumulate };
enum class TCurrentProcessLevel {
  cpl0NotSupported,
  cpl1UserThread,
  cpl2AudioThread,
  cpl3Sequencer,
  cpl4OfflineProcessing,
};
enum class TAutomationState { as0NotSupported, as1Off, as2Read, as3Write, as4ReadWrite };

using TVstAutomateEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t ParamIndex, std::int32_t ParamValue)>;
using TVstOfflineEvent =
    std::function<void(vcl::TObject* Sender, TVstOfflineTask* VstOfflineTaskPointer)>;
using TVstSampleRateChangedEvent = std::function<void(vcl::TObject* Sender, float SampleRate)>;
using TVstAutomationNotifyEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t ParameterIndex)>;
// Answers whether the pin is connected.
using TVstPinConnectedEvent =
    std::function<bool(vcl::TObject* Sender, std::int32_t PinNr, bool isInput)>;
using TVendorSpecificEvent = std::function<std::int32_t(std::int32_t opcode, std::int32_t index,
                                                        std::int32_t value, void* ptr, float opt)>;
using TVstShowEditEvent = std::function<void(vcl::TObject* Sender, vcl::TWinControl* Form)>;
using TVstProcessEventsEvent = std::function<void(vcl::TObject* Sender, TVstEvents* p)>;

template <>
struct vcl::TEnumNames<THostCanDo> {
  static std::optional<THostCanDo> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TGUIStyle> {
  static std::optional<TGUIStyle> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TReplaceOrAccumulate> {
  static std::optional<TReplaceOrAccumulate> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TCurrentProcessLevel> {
  static std::optional<TCurrentProcessLevel> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TAutomationState> {
  static std::optional<TAutomationState> FromName(std::string_view name);
};
template <>
struct vcl::TEnumNames<TVstHostLanguage> {
  static std::optional<TVstHostLanguage> FromName(std::string_view name);
};
