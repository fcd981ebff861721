#pragma once

// Records of the published VST 2.4 interface that a module fills for its host or reads from it,
// and the sizes of the text buffers that the interface fixes per request.

#include <cstddef>
#include <cstdint>

// Buffer sizes in bytes, each with the terminating zero.
inline constexpr std::size_t kVstMaxEffectNameLen = 32;
inline constexpr std::size_t kVstMaxVendorStrLen = 64;
inline constexpr std::size_t kVstMaxProductStrLen = 64;
inline constexpr std::size_t kVstMaxShellNameLen = 64;
inline constexpr std::size_t kVstMaxLabelLen = 64;
inline constexpr std::size_t kVstMaxShortLabelLen = 8;

struct VstPinProperties {
  char label[kVstMaxLabelLen];
  std::int32_t flags;
  std::int32_t arrangementType;
  char shortLabel[kVstMaxShortLabelLen];
  char future[48];
};
inline constexpr std::int32_t kVstPinIsActive = 1;
inline constexpr std::int32_t kVstPinIsStereo = 2;
inline constexpr std::int32_t kVstPinUseSpeaker = 4;

struct VstParameterProperties {
  float stepFloat;
  float smallStepFloat;
  float largeStepFloat;
  char label[kVstMaxLabelLen];
  std::int32_t flags;
  std::int32_t minInteger;
  std::int32_t maxInteger;
  std::int32_t stepInteger;
  std::int32_t largeStepInteger;
  char shortLabel[kVstMaxShortLabelLen];
  std::int16_t displayIndex;
  std::int16_t category;
  std::int16_t numParametersInCategory;
  std::int16_t reserved;
  char categoryLabel[24];
  char future[16];
};

// What a host tells about a bank or program before it loads it.
struct TVstPatchChunkInfo {
  std::int32_t version;
  std::int32_t pluginUniqueID;
  std::int32_t pluginVersion;
  std::int32_t numElements;
  char future[48];
};

struct VstSpeakerProperties {
  float azimuth;
  float elevation;
  float radius;
  float reserved;
  char name[64];
  std::int32_t type;
  char future[28];
};

// The header of an arrangement; numChannels speaker records follow it directly.
struct VstSpeakerArrangement {
  std::int32_t type;
  std::int32_t numChannels;
};
inline VstSpeakerProperties* SpeakersOf(VstSpeakerArrangement* arrangement) {
  return reinterpret_cast<VstSpeakerProperties*>(arrangement + 1);
}
inline const VstSpeakerProperties* SpeakersOf(const VstSpeakerArrangement* arrangement) {
  return reinterpret_cast<const VstSpeakerProperties*>(arrangement + 1);
}

// A speaker-arrangement code in the published numbering.
using TVstSpeakerArrangementType = std::int8_t;
inline constexpr TVstSpeakerArrangementType kSpeakerArrStereo = 1;

// Records that the module only passes between the host and its own code; their layouts belong to
// the host side.
struct TVstTimeInfo;
struct TVstAudioFile;
struct TVstOfflineTask;
struct TVstVariableIo;
struct TVstWindow;
struct TVstFileSelect;

static_assert(sizeof(VstPinProperties) == 128);
static_assert(offsetof(VstPinProperties, flags) == 64);
static_assert(offsetof(VstPinProperties, arrangementType) == 68);
static_assert(offsetof(VstPinProperties, shortLabel) == 72);
static_assert(offsetof(VstPinProperties, future) == 80);
static_assert(sizeof(VstParameterProperties) == 152);
static_assert(offsetof(VstParameterProperties, label) == 12);
static_assert(offsetof(VstParameterProperties, flags) == 76);
static_assert(offsetof(VstParameterProperties, minInteger) == 80);
static_assert(offsetof(VstParameterProperties, largeStepInteger) == 92);
static_assert(offsetof(VstParameterProperties, shortLabel) == 96);
static_assert(offsetof(VstParameterProperties, displayIndex) == 104);
static_assert(offsetof(VstParameterProperties, category) == 106);
static_assert(offsetof(VstParameterProperties, numParametersInCategory) == 108);
static_assert(offsetof(VstParameterProperties, categoryLabel) == 112);
static_assert(offsetof(VstParameterProperties, future) == 136);
static_assert(sizeof(TVstPatchChunkInfo) == 64);
static_assert(offsetof(TVstPatchChunkInfo, pluginUniqueID) == 4);
static_assert(sizeof(VstSpeakerProperties) == 112);
static_assert(offsetof(VstSpeakerProperties, name) == 16);
static_assert(offsetof(VstSpeakerProperties, type) == 80);
static_assert(offsetof(VstSpeakerProperties, future) == 84);
static_assert(sizeof(VstSpeakerArrangement) == 8);
