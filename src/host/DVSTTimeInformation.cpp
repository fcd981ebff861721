/*
 * Maps the time record's fields and flag bits to indexes, names and published properties, and
 * tells the owner about changes. Three tables drive it: an enumerator's numeric value is its
 * position in the matching table, which yields a flag's name and bit or a pointer to a record
 * field. Numbers read from a form description pass through the same Set methods that code calls,
 * so either way only a differing value is stored and then reported by Change. Flags take a
 * separate path through SetFlags, which rewrites the whole word and does not notify.
 */
#include "host/DVSTTimeInformation.h"

#include "host/DVSTHostShared.h"
#include "platform/vcl/EnumNames.h"

#include <array>
#include <cmath>
#include <type_traits>

namespace {

struct TFlagBit {
  std::string_view name;
  int bit;
};

// Bits 4 and 5 have no member.
constexpr std::array<TFlagBit, 14> kFlags{{
    {"vtiTransportChanged", 0},
    {"vtiTransportPlaying", 1},
    {"vtiTransportCycleActive", 2},
    {"vtiTransportRecording", 3},
    {"vtiAutomationWriting", 6},
    {"vtiAutomationReading", 7},
    {"vtiNanosValid", 8},
    {"vtiPpqPosValid", 9},
    {"vtiTempoValid", 10},
    {"vtiBarsValid", 11},
    {"vtiCyclePosValid", 12},
    {"vtiTimeSigValid", 13},
    {"vtiSmpteValid", 14},
    {"vtiClockValid", 15},
}};

// In the order of TTimeInfoDouble, whose values index it unchecked: Tempo is 4 and selects the
// fifth entry, tempo. A new enumerator needs its entry at the same position.
constexpr std::array<double TVstTimeInfo::*, 8> kDoubles{
    &TVstTimeInfo::samplePos,     &TVstTimeInfo::sampleRate, &TVstTimeInfo::nanoSeconds,
    &TVstTimeInfo::ppqPos,        &TVstTimeInfo::tempo,      &TVstTimeInfo::barStartPos,
    &TVstTimeInfo::cycleStartPos, &TVstTimeInfo::cycleEndPos};
constexpr std::array<std::int32_t TVstTimeInfo::*, 5> kIntegers{
    &TVstTimeInfo::timeSigNumerator, &TVstTimeInfo::timeSigDenominator, &TVstTimeInfo::smpteOffset,
    &TVstTimeInfo::smpteFrameRate, &TVstTimeInfo::samplesToNextClock};

// Their bits are 8 to 15, so a new record starts with the flags word 0xFF00.
constexpr TVstTimeInfoFlags kValidFlags{
    TVstTimeInfoFlag::vtiNanosValid,    TVstTimeInfoFlag::vtiPpqPosValid,
    TVstTimeInfoFlag::vtiTempoValid,    TVstTimeInfoFlag::vtiBarsValid,
    TVstTimeInfoFlag::vtiCyclePosValid, TVstTimeInfoFlag::vtiTimeSigValid,
    TVstTimeInfoFlag::vtiSmpteValid,    TVstTimeInfoFlag::vtiClockValid};

// A published property that reads a form description's value into the field at index.
template <class Index, class Value>
vcl::TPropertyInfo IndexedProperty(std::string_view name, Index index) {
  // The cast to TVstTimeInformation is unchecked, so the property may be listed only for that
  // class or a descendant. The type of index selects the Set overload, Value the conversion.
  return {name, [index](vcl::TObject& instance, const vcl::TFormValue& value, vcl::TFormReader&) {
            const auto converted = [&value] {
              if constexpr (std::is_same_v<Value, double>)
                return value.AsFloat();
              else
                return value.AsInteger();
            }();
            static_cast<TVstTimeInformation&>(instance).Set(index, converted);
          }};
}

} // namespace

// Goes through the table because positions and bits part after the gap: vtiTransportPlaying and
// vtiTempoValid, at positions 1 and 8, set bits 1 and 10 and give 1026.
std::int32_t TimeInfoFlagsToWord(TVstTimeInfoFlags flags) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < kFlags.size(); ++i)
    if (flags.Contains(static_cast<TVstTimeInfoFlag>(i))) word |= std::uint32_t{1} << kFlags[i].bit;
  return static_cast<std::int32_t>(word);
}

TVstTimeInfoFlags TimeInfoFlagsFromWord(std::int32_t word) {
  TVstTimeInfoFlags flags;
  for (std::size_t i = 0; i < kFlags.size(); ++i)
    if (static_cast<std::uint32_t>(word) & (std::uint32_t{1} << kFlags[i].bit))
      flags.Include(static_cast<TVstTimeInfoFlag>(i));
  return flags;
}

// The match is exact and case-sensitive; an unknown name gives an empty result.
std::optional<TVstTimeInfoFlag> vcl::TEnumNames<TVstTimeInfoFlag>::FromName(std::string_view name) {
  for (std::size_t i = 0; i < kFlags.size(); ++i)
    if (kFlags[i].name == name) return static_cast<TVstTimeInfoFlag>(i);
  return std::nullopt;
}

// Writes the record directly, so OnChanged does not fire and HostSampleRate keeps its value.
TVstTimeInformation::TVstTimeInformation() {
  FRecord.sampleRate = 44100.0;
  FRecord.timeSigNumerator = 4;
  FRecord.timeSigDenominator = 4;
  FRecord.smpteFrameRate = 1;
  SetFlags(kValidFlags);
}

const vcl::TClass& TVstTimeInformation::StaticClass() {
  using D = TTimeInfoDouble;
  using I = TTimeInfoInteger;
  static const vcl::TClass info{
      "TVstTimeInformation",
      &vcl::TPersistent::StaticClass(),
      {
          IndexedProperty<D, double>("SamplePos", D::SamplePos),
          IndexedProperty<D, double>("SampleRate", D::SampleRate),
          IndexedProperty<D, double>("NanoSeconds", D::NanoSeconds),
          IndexedProperty<D, double>("PpqPos", D::PpqPos),
          IndexedProperty<D, double>("Tempo", D::Tempo),
          IndexedProperty<D, double>("BarStartPos", D::BarStartPos),
          IndexedProperty<D, double>("CycleStartPos", D::CycleStartPos),
          IndexedProperty<D, double>("CycleEndPos", D::CycleEndPos),
          IndexedProperty<I, std::int32_t>("TimeSigNumerator", I::TimeSigNumerator),
          IndexedProperty<I, std::int32_t>("TimeSigDenominator", I::TimeSigDenominator),
          IndexedProperty<I, std::int32_t>("SmpteOffset", I::SmpteOffset),
          IndexedProperty<I, std::int32_t>("SmpteFrameRate", I::SmpteFrameRate),
          IndexedProperty<I, std::int32_t>("SamplesToNextClock", I::SamplesToNextClock),
          vcl::Property("Flags", &TVstTimeInformation::SetFlags),
      }};
  return info;
}

double TVstTimeInformation::Get(TTimeInfoDouble index) const {
  return FRecord.*kDoubles[static_cast<std::size_t>(index)];
}

void TVstTimeInformation::Set(TTimeInfoDouble index, double value) {
  double& stored = FRecord.*kDoubles[static_cast<std::size_t>(index)];
  // Returning before the store also ends the recursion when an OnChanged handler sets the same
  // value again.
  if (std::isunordered(value, stored) || value == stored) return;
  stored = value;
  // Comes before Change so that an OnChanged handler already finds the new host rate.
  if (index == TTimeInfoDouble::SampleRate) HostSampleRate = static_cast<float>(value);
  Change();
}

std::int32_t TVstTimeInformation::Get(TTimeInfoInteger index) const {
  return FRecord.*kIntegers[static_cast<std::size_t>(index)];
}

void TVstTimeInformation::Set(TTimeInfoInteger index, std::int32_t value) {
  std::int32_t& stored = FRecord.*kIntegers[static_cast<std::size_t>(index)];
  if (value == stored) return;
  stored = value;
  Change();
}

void TVstTimeInformation::Change() {
  if (OnChanged) OnChanged(this);
}

void TVstTimeInformation::AssignTo(vcl::TPersistent* Dest) const {
  auto* other = dynamic_cast<TVstTimeInformation*>(Dest);
  // A null Dest or an object of another class is left to the base class.
  if (!other) return TPersistent::AssignTo(Dest);
  // Only the record is copied: other keeps its own OnChanged, which then fires even if the two
  // records were equal.
  other->FRecord = FRecord;
  other->Change();
}
