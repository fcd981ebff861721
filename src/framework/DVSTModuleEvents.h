#pragma once

// The types of the effect module's published events.

#include "platform/vcl/Events.h"

#include <cstdint>
#include <functional>
#include <string>

using vcl::TNotifyEvent;

// Value refers to the stored value: a handler may change it.
using TParameterChangeEvent =
    std::function<void(vcl::TObject* Sender, std::int32_t Index, float& Value)>;
using TBlockSizeChangeEvent = std::function<void(vcl::TObject* Sender, std::int32_t BlockSize)>;
using TSampleRateChangeEvent = std::function<void(vcl::TObject* Sender, float SampleRate)>;
using TOnDispatcherEvent = std::function<void(vcl::TObject* Sender, std::int32_t opCode)>;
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
