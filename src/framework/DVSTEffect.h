#pragma once

// Declarations of the published VST 2.4 plug-in interface shared by the plug-in and host sides.

#include "platform/rtl/enum_set.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#if defined(_WIN32) && !defined(_WIN64)
#define VSTCALLBACK __cdecl
#else
#define VSTCALLBACK
#endif

struct AEffect;

using TDispatcherProc = intptr_t(VSTCALLBACK*)(AEffect* effect, std::int32_t opcode,
                                               std::int32_t index, intptr_t value, void* ptr,
                                               float opt);
using TProcessProc = void(VSTCALLBACK*)(AEffect* effect, float** inputs, float** outputs,
                                        std::int32_t sampleFrames);
using TProcessDoubleProc = void(VSTCALLBACK*)(AEffect* effect, double** inputs, double** outputs,
                                              std::int32_t sampleFrames);
using TSetParameterProc = void(VSTCALLBACK*)(AEffect* effect, std::int32_t index, float value);
using TGetParameterProc = float(VSTCALLBACK*)(AEffect* effect, std::int32_t index);
// The host's side: every request a plug-in makes of its host.
using TAudioMasterCallback = intptr_t(VSTCALLBACK*)(AEffect* effect, std::int32_t opcode,
                                                    std::int32_t index, intptr_t value, void* ptr,
                                                    float opt);

// The effect record a plug-in hands to its host.
struct AEffect {
  std::int32_t magic;
  TDispatcherProc dispatcher;
  TProcessProc process;
  TSetParameterProc setParameter;
  TGetParameterProc getParameter;
  std::int32_t numPrograms;
  std::int32_t numParams;
  std::int32_t numInputs;
  std::int32_t numOutputs;
  std::int32_t flags;
  intptr_t resvd1;
  intptr_t resvd2;
  std::int32_t initialDelay;
  std::int32_t realQualities;
  std::int32_t offQualities;
  float ioRatio;
  void* object;
  void* user;
  std::int32_t uniqueID;
  std::int32_t version;
  TProcessProc processReplacing;
  TProcessDoubleProc processDoubleReplacing;
  char future[56];
};

// Effect flags, in their published order; each travels at its own bit of AEffect::flags.
enum class TEffFlag {
  effFlagsHasEditor,
  effFlagsHasClip,
  effFlagsHasVu,
  effFlagsCanMono,
  effFlagsCanReplacing,
  effFlagsProgramChunks,
  effFlagsIsSynth,
  effFlagsNoSoundInStop,
  effFlagsExtIsAsync,
  effFlagsExtHasBuffer,
  effFlagsCanDoubleReplacing,
};
inline constexpr int kEffFlagCount = 11;
using TEffFlags = rtl::EnumSet<TEffFlag>;

std::int32_t EffFlagsToWord(TEffFlags flags);
// Bits without a member are ignored.
TEffFlags EffFlagsFromWord(std::int32_t word);
// The member's name as form descriptions write it.
std::string_view EffFlagName(TEffFlag flag);
std::optional<TEffFlag> EffFlagFromName(std::string_view name);

enum class TVstHostLanguage {
  kVstLangUnknown,
  kVstLangEnglish,
  kVstLangGerman,
  kVstLangFrench,
  kVstLangItalian,
  kVstLangSpanish,
  kVstLangJapanese,
};

struct ERect {
  std::int16_t top;
  std::int16_t left;
  std::int16_t bottom;
  std::int16_t right;
};

// A generic event; its type field says what it really is.
struct TVstEvent {
  std::int32_t type;
  std::int32_t byteSize;
  std::int32_t deltaFrames;
  std::int32_t flags;
  char data[16];
};
inline constexpr std::int32_t kVstMidiType = 1;

struct TVstMidiEvent {
  std::int32_t type;
  std::int32_t byteSize;
  std::int32_t deltaFrames;
  std::int32_t flags;
  std::int32_t noteLength;
  std::int32_t noteOffset;
  std::uint8_t midiData[4];
  std::int8_t detune;
  std::uint8_t noteOffVelocity;
  std::uint8_t reserved1;
  std::uint8_t reserved2;
};

// The events record; one received from a host holds exactly numEvents pointers.
struct TVstEvents {
  std::int32_t numEvents;
  intptr_t reserved;
  TVstEvent* events[2];
};
using PVstEvents = TVstEvents*;

struct TVstKeyCode {
  std::int32_t character;
  std::uint8_t virt;
  std::uint8_t modifier;
};

// First character in the most significant byte; each argument contributes its low 8 bits.
constexpr std::int32_t PackFourChars(char first, char second, char third, char fourth) {
  return static_cast<std::int32_t>((std::uint32_t{static_cast<std::uint8_t>(first)} << 24) |
                                   (std::uint32_t{static_cast<std::uint8_t>(second)} << 16) |
                                   (std::uint32_t{static_cast<std::uint8_t>(third)} << 8) |
                                   std::uint32_t{static_cast<std::uint8_t>(fourth)});
}

// The four bytes of a code, most significant first.
std::string FourCharsToString(std::int32_t code);
// The code of the first four characters; a shorter text is padded with zeros.
std::int32_t FourCharsFromString(std::string_view text);

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(AEffect) == 144);
static_assert(offsetof(AEffect, dispatcher) == 4);
static_assert(offsetof(AEffect, numPrograms) == 20);
static_assert(offsetof(AEffect, flags) == 36);
static_assert(offsetof(AEffect, initialDelay) == 48);
static_assert(offsetof(AEffect, ioRatio) == 60);
static_assert(offsetof(AEffect, object) == 64);
static_assert(offsetof(AEffect, user) == 68);
static_assert(offsetof(AEffect, uniqueID) == 72);
static_assert(offsetof(AEffect, version) == 76);
static_assert(offsetof(AEffect, processReplacing) == 80);
static_assert(offsetof(AEffect, processDoubleReplacing) == 84);
static_assert(offsetof(AEffect, future) == 88);
static_assert(offsetof(TVstEvents, events) == 8);
#endif
static_assert(sizeof(ERect) == 8);
static_assert(sizeof(TVstMidiEvent) == 32);
static_assert(offsetof(TVstMidiEvent, midiData) == 24);
static_assert(sizeof(TVstEvent) == 32);
