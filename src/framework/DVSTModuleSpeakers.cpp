// Speaker arrangements for module code: a header and its speaker records in one allocation.

#include "framework/DVSTModuleBase.h"
#include "framework/DVSTText.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace {

// Nothing for a channel count that no allocation can hold.
std::optional<std::size_t> ArrangementSize(std::int32_t channels) {
  if (channels < 0) return std::nullopt;
  const auto count = static_cast<std::size_t>(channels);
  constexpr std::size_t header = sizeof(VstSpeakerArrangement);
  if (count > (std::numeric_limits<std::size_t>::max() - header) / sizeof(VstSpeakerProperties))
    return std::nullopt;
  return header + count * sizeof(VstSpeakerProperties);
}

} // namespace

bool TCustomVSTModule::AllocateArrangement(VstSpeakerArrangement*& arrangement,
                                           std::int32_t channels) {
  DeallocateArrangement(arrangement);
  const std::optional<std::size_t> size = ArrangementSize(channels);
  if (!size) return false;
  arrangement = static_cast<VstSpeakerArrangement*>(std::calloc(1, *size));
  if (!arrangement) return false;
  arrangement->numChannels = channels;
  return true;
}

bool TCustomVSTModule::DeallocateArrangement(VstSpeakerArrangement*& arrangement) {
  std::free(arrangement);
  arrangement = nullptr;
  return true;
}

bool TCustomVSTModule::CopySpeaker(VstSpeakerProperties* destination,
                                   const VstSpeakerProperties* source) {
  if (!destination || !source) return false;
  const char* end = std::find(std::begin(source->name), std::end(source->name), '\0');
  const std::string_view name(source->name, static_cast<std::size_t>(end - source->name));
  CopyVstText(name, destination->name, sizeof destination->name);
  destination->type = source->type;
  destination->azimuth = source->azimuth;
  destination->elevation = source->elevation;
  destination->radius = source->radius;
  destination->reserved = source->reserved;
  std::memcpy(destination->future, source->future, sizeof destination->future);
  return true;
}

bool TCustomVSTModule::MatchArrangement(VstSpeakerArrangement*& destination,
                                        const VstSpeakerArrangement* source) {
  if (!source) return false;
  if (!DeallocateArrangement(destination) || !AllocateArrangement(destination, source->numChannels))
    return false;
  destination->type = source->type;
  for (std::int32_t i = 0; i < source->numChannels; ++i)
    if (!CopySpeaker(&SpeakersOf(destination)[i], &SpeakersOf(source)[i])) return false;
  return true;
}
