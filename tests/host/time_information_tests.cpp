/*
 * Checks the object that wraps a TVstTimeInfo record and reports changes to it. Set compares the
 * new value with the stored one, writes the record and fires OnChanged, which the fixture counts
 * in Changes. Writing through Record() or SetFlags reaches the same record without a notification.
 * A new sample rate is also passed on to HostSampleRate, which lives outside the object and
 * outlasts a test.
 */
#include "host/DVSTHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using D = TTimeInfoDouble;
using I = TTimeInfoInteger;
using F = TVstTimeInfoFlag;

class TimeInformation : public ::testing::Test {
protected:
  TimeInformation() {
    Info.OnChanged = [this](vcl::TObject* Sender) {
      EXPECT_EQ(Sender, &Info);
      ++Changes;
    };
  }
  TVstTimeInformation Info;
  int Changes = 0;
};

TEST_F(TimeInformation, StartsWithTheDefaultsOfTheRecord) {
  const TVstTimeInfo& record = Info.Record();
  EXPECT_EQ(record.sampleRate, 44100.0);
  EXPECT_EQ(record.tempo, 0.0);
  EXPECT_EQ(record.samplePos, 0.0);
  EXPECT_EQ(record.timeSigNumerator, 4);
  EXPECT_EQ(record.timeSigDenominator, 4);
  EXPECT_EQ(record.smpteOffset, 0);
  EXPECT_EQ(record.smpteFrameRate, 1);
  EXPECT_EQ(record.samplesToNextClock, 0);
  // 0xFF00 is the sum of the eight validity bits 0x100 to 0x8000, so the transport and automation
  // bits start cleared.
  EXPECT_EQ(record.flags, 0xFF00);
}

TEST_F(TimeInformation, PropertiesReadAndWriteTheirFieldsOfTheRecord) {
  const struct {
    D index;
    double TVstTimeInfo::*field;
  } doubles[] = {{D::SamplePos, &TVstTimeInfo::samplePos},
                 {D::SampleRate, &TVstTimeInfo::sampleRate},
                 {D::NanoSeconds, &TVstTimeInfo::nanoSeconds},
                 {D::PpqPos, &TVstTimeInfo::ppqPos},
                 {D::Tempo, &TVstTimeInfo::tempo},
                 {D::BarStartPos, &TVstTimeInfo::barStartPos},
                 {D::CycleStartPos, &TVstTimeInfo::cycleStartPos},
                 {D::CycleEndPos, &TVstTimeInfo::cycleEndPos}};
  // The values run from 1000.5 to 1007.5. They differ from each other and from the defaults, so
  // two swapped fields would be noticed and each Set counts as a change.
  double value = 1000.5;
  for (const auto& [index, field] : doubles) {
    Info.Set(index, value);
    EXPECT_EQ(Info.Record().*field, value);
    EXPECT_EQ(Info.Get(index), value);
    value += 1;
  }
  const struct {
    I index;
    std::int32_t TVstTimeInfo::*field;
  } integers[] = {{I::TimeSigNumerator, &TVstTimeInfo::timeSigNumerator},
                  {I::TimeSigDenominator, &TVstTimeInfo::timeSigDenominator},
                  {I::SmpteOffset, &TVstTimeInfo::smpteOffset},
                  {I::SmpteFrameRate, &TVstTimeInfo::smpteFrameRate},
                  {I::SamplesToNextClock, &TVstTimeInfo::samplesToNextClock}};
  std::int32_t number = 17;
  for (const auto& [index, field] : integers) {
    Info.Set(index, number);
    EXPECT_EQ(Info.Record().*field, number);
    EXPECT_EQ(Info.Get(index), number);
    ++number;
  }
  // Eight doubles and five integers, one notification each.
  EXPECT_EQ(Changes, 13);
}

TEST_F(TimeInformation, OnlyARealChangeIsStoredAndNotified) {
  Info.Set(D::PpqPos, 0.0);
  Info.Set(I::TimeSigNumerator, 4);
  EXPECT_EQ(Changes, 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN != 0.0 is true, so a plain inequality test would store the NaN. The comparison has to come
  // out as "no change" when either side is a NaN.
  Info.Set(D::PpqPos, nan);
  EXPECT_EQ(Info.Get(D::PpqPos), 0.0) << "a NaN is never stored";
  Info.Record().barStartPos = nan;
  Info.Set(D::BarStartPos, 3.0);
  EXPECT_TRUE(std::isnan(Info.Get(D::BarStartPos))) << "a stored NaN is never replaced";
  EXPECT_EQ(Changes, 0);
}

TEST_F(TimeInformation, ANewSampleRateBecomesTheHostsButANewTempoDoesNot) {
  // Set here because other tests change the host's rate as well, for instance by writing
  // SampleRate.
  HostSampleRate = 44100.0f;
  HostTempo = 120.0f;
  Info.Set(D::SampleRate, 48000.1);
  EXPECT_EQ(static_cast<float>(HostSampleRate), 48000.1f);
  Info.Set(D::Tempo, 90.0);
  EXPECT_EQ(static_cast<float>(HostTempo), 120.0f);

  // Moves the host's rate away behind the object's back. The record still holds 48000.1, so the
  // next Set stops at the comparison and does not put the host's rate back.
  HostSampleRate = 22050.0f;
  Info.Set(D::SampleRate, 48000.1);
  EXPECT_EQ(static_cast<float>(HostSampleRate), 22050.0f) << "the same rate changes nothing";
  EXPECT_EQ(Changes, 2);
}

TEST_F(TimeInformation, FlagsMapToTheirBitsOfTheFlagsWord) {
  const struct {
    F flag;
    std::int32_t bit;
  } flags[] = {{F::vtiTransportChanged, 0x1},     {F::vtiTransportPlaying, 0x2},
               {F::vtiTransportCycleActive, 0x4}, {F::vtiTransportRecording, 0x8},
               {F::vtiAutomationWriting, 0x40},   {F::vtiAutomationReading, 0x80},
               {F::vtiNanosValid, 0x100},         {F::vtiPpqPosValid, 0x200},
               {F::vtiTempoValid, 0x400},         {F::vtiBarsValid, 0x800},
               {F::vtiCyclePosValid, 0x1000},     {F::vtiTimeSigValid, 0x2000},
               {F::vtiSmpteValid, 0x4000},        {F::vtiClockValid, 0x8000}};
  for (const auto& [flag, bit] : flags) {
    // Replaces the whole word rather than adding to it: after the first pass nothing of the
    // initial 0xFF00 is left.
    Info.SetFlags({flag});
    EXPECT_EQ(Info.Record().flags, bit);
    EXPECT_EQ(Info.Flags(), TVstTimeInfoFlags{flag});
  }
  // 0x10, 0x20 and the upper sixteen bits are those that the table above leaves out.
  Info.Record().flags = 0x30 | static_cast<std::int32_t>(0xFFFF0000u);
  EXPECT_TRUE(Info.Flags().Empty()) << "bits without a member are ignored";
  EXPECT_EQ(Changes, 0);
}

TEST_F(TimeInformation, AssigningCopiesTheWholeRecordAndNotifiesTheDestination) {
  TVstTimeInformation source;
  source.Set(D::SamplePos, 512.0);
  source.Set(I::SmpteOffset, -3);
  // Bits without a flag: a copy made through Flags() and SetFlags would lose them, a copy of the
  // record keeps them.
  source.Record().flags = 0x30;
  Info.Assign(&source);
  EXPECT_EQ(std::memcmp(&Info.Record(), &source.Record(), sizeof(TVstTimeInfo)), 0);
  // Several fields differ, yet the copy counts as one change.
  EXPECT_EQ(Changes, 1);
}

TEST_F(TimeInformation, AssigningToAnotherKindOfObjectFails) {
  // The plain TPersistent is the destination here and has no conversion from a time information
  // object, so the call ends in the conversion error.
  vcl::TPersistent other;
  EXPECT_THROW(other.Assign(&Info), vcl::EConvertError);
}

} // namespace
