#pragma once

// The types of the effect module's published events.

#include "framework/DVSTEffect.h"
#include "framework/DVSTModuleTypes.h"
#include "framework/DVSTRecords.h"
#include "platform/vcl/Events.h"

#include <cstdint>
#include <functional>
#include <string>

using vcl::TNotifyEvent;

namespace vcl {
class TCustomForm;
}

// Value refers to the stored value: a handler may change it.
using TParameterChangeEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t Index, float& Value)>;
using TBlockSizeChangeEvent = std::function<void(vcl::TObject* Sender, std::int32_t BlockSize)>;
using TSampleRateChangeEvent = std::function<void(vcl::TObject* Sender, float SampleRate)>;
using TOnDispatcherEvent = std::function<void(vcl::TObject* Sender, std::int32_t opCode)>;
// GUI receives the editor form that the module creates for the host.
using TGetEditorEvent = std::function<void(vcl::TObject* Sender, vcl::TCustomForm*& GUI)>;
using TGetChunkParameterEvent = std::function<float(vcl::TObject* Sender, std::int32_t Index)>;

// The channels are the host's arrays of per-channel sample pointers; the channel counts are
// the module's.
using TProcessAudioEvent =
    std::function<void(float* const* inputs, float* const* outputs, std::int32_t sampleframes)>;
using TProcessDoubleEvent =
    std::function<void(double* const* inputs, double* const* outputs, std::int32_t sampleframes)>;

// Sender is the program.
using TChunkEvent = std::function<void(vcl::TObject* Sender, std::int32_t Index, bool isPreset)>;

// PreDefined holds the text about to be answered; a handler may replace it.
using TCustomParameterLabelEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t Index, std::string& PreDefined)>;
using TCustomParameterDisplayEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t Index, std::string& PreDefined)>;

using TUIDInstantiateEvent = std::function<void(vcl::TObject* Sender, const std::string& UID)>;

// The events of the host's requests. Records passed by reference live in the host's memory.
using TGetVUEvent = std::function<void(float& VU)>;
using TSoftBypassEvent = std::function<void(vcl::TObject* Sender, bool onOff)>;
using TProcessMidiEvent = std::function<void(vcl::TObject* Sender, TVstMidiEvent& MidiEvent)>;
using TInOutConnectedEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t Index, bool State)>;
using TOfflineNotifyEvent = std::function<void(vcl::TObject* Sender, TVstAudioFile& AudioFile,
                                               std::int32_t numAudioFiles, bool start)>;
using TOfflinePrepareEvent =
    std::function<void(vcl::TObject* Sender, TVstOfflineTask& OfflineTask, std::int32_t count)>;
using TOfflineRunEvent = TOfflinePrepareEvent;
using TProcessVarIOEvent = std::function<void(vcl::TObject* Sender, TVstVariableIo& varIo)>;
using TOnSetPanLawEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t& vType, float& val)>;
using TOnBeginLoadBankEvent =
    std::function<void(vcl::TObject* Sender, const TVstPatchChunkInfo& PatchChunkInfo)>;
using TOnBeginLoadProgramEvent = TOnBeginLoadBankEvent;
using TOnVendorSpecificEvent = std::function<std::int32_t(
    vcl::TObject* Sender, std::int32_t lArg1, std::int32_t lArg2, void* ptrArg, float floatArg)>;
// The module answers from its CanDos; what the handler returns is not used.
using TOnCanDoEvent =
    std::function<std::int32_t(vcl::TObject* Sender, const std::string& CanDoText)>;
// The labels are cut to what the host's record holds; the result is not used.
using TOnGetChannelPropertiesEvent = std::function<std::int32_t(
    vcl::TObject* Sender, std::string& vLabel, std::string& shortLabel,
    TVstSpeakerArrangementType& SpeakerArrangement, TChannelPropertyFlags& Flags)>;

// The editor's keys; changes a handler makes to the key are not used further.
using TVSTKeyEvent = std::function<void(vcl::TObject* Sender, TVstKeyCode& keyCode)>;
using TSetKnobModeEvent = std::function<void(vcl::TObject* Sender, std::int32_t val)>;
using TOnCheckKey = std::function<bool(vcl::TObject* Sender, char Key)>;
