#pragma once

// The host's time information: the record that plug-ins read in place, with published
// properties that tell the host's owner when a value changes.

#include "host/DVSTHostRecords.h"
#include "platform/rtl/enum_set.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Persistent.h"
#include "platform/vcl/PublishedProperties.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The record's flags; each member stands for its own bit of the flags word.
enum class TVstTimeInfoFlag {
  vtiTransportChanged,
  vtiTransportPlaying,
  vtiTransportCycleActive,
  vtiTransportRecording,
  vtiAutomationWriting,
  vtiAutomationReading,
  vtiNanosValid,
  vtiPpqPosValid,
  vtiTempoValid,
  vtiBarsValid,
  vtiCyclePosValid,
  vtiTimeSigValid,
  vtiSmpteValid,
  vtiClockValid,
};
using TVstTimeInfoFlags = rtl::EnumSet<TVstTimeInfoFlag>;

std::int32_t TimeInfoFlagsToWord(TVstTimeInfoFlags flags);
// Bits without a member are ignored.
TVstTimeInfoFlags TimeInfoFlagsFromWord(std::int32_t word);

template <>
struct vcl::TEnumNames<TVstTimeInfoFlag> {
  static std::optional<TVstTimeInfoFlag> FromName(std::string_view name);
};

// The record's fields as the properties index them.
enum class TTimeInfoDouble {
  SamplePos,
  SampleRate,
  NanoSeconds,
  PpqPos,
  Tempo,
  BarStartPos,
  CycleStartPos,
  CycleEndPos,
};
enum class TTimeInfoInteger {
  TimeSigNumerator,
  TimeSigDenominator,
  SmpteOffset,
  SmpteFrameRate,
  SamplesToNextClock,
};

class TVstTimeInformation : public vcl::TPersistent {
public:
  TVstTimeInformation();

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  double Get(TTimeInfoDouble index) const;
  // A value that compares equal to the stored one, or either one a NaN, changes nothing.
  // A new sample rate becomes the host's sample rate too.
  void Set(TTimeInfoDouble index, double value);
  std::int32_t Get(TTimeInfoInteger index) const;
  void Set(TTimeInfoInteger index, std::int32_t value);
  TVstTimeInfoFlags Flags() const { return TimeInfoFlagsFromWord(FRecord.flags); }
  // Stores without notifying.
  void SetFlags(TVstTimeInfoFlags flags) { FRecord.flags = TimeInfoFlagsToWord(flags); }

  // The record whose address plug-ins are given.
  TVstTimeInfo& Record() { return FRecord; }
  const TVstTimeInfo& Record() const { return FRecord; }

  // Fires OnChanged.
  void Change();
  // To another time information: the whole record, then Dest's Change.
  void AssignTo(vcl::TPersistent* Dest) const override;

  vcl::TNotifyEvent OnChanged;

private:
  TVstTimeInfo FRecord{};
};
