/*
 * Sends sample buffers and parameters through the slot to a recording effect, then checks the
 * numbers that come back and the journal of calls. The effect doubles the samples of its two
 * channels, so a changed buffer proves that the routine ran, and an empty journal proves that the
 * slot held the call back. The buffers are sized by hand, because the slot compares them with the
 * effect's pins and the frame count before it passes them on.
 */
#include "HostTest.h"

#include "platform/rtl/fpu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// Sample s of channel c holds c * 10 + s, so channel 1 starts 10, 11, 12. Doubled it reads 20, 22,
// 24, which cannot be mistaken for the untouched channel 2 with 20, 21, 22.
TArrayOfSingleArray Buffers(std::size_t channels, std::size_t frames) {
  TArrayOfSingleArray buffers(channels, TSingleArray(frames));
  for (std::size_t c = 0; c < channels; ++c)
    for (std::size_t s = 0; s < frames; ++s) buffers[c][s] = static_cast<float>(c * 10 + s);
  return buffers;
}

using AudioCalls = THostTest;

TEST_F(AudioCalls, ProcessReplacingWorksInPlaceOnTheSameBuffers) {
  TArrayOfSingleArray buffers = Buffers(3, 4);
  Slot().ProcessReplacing(buffers, buffers, 4);
  EXPECT_EQ(Plugin.Journal, Journal{"processReplacing 4"}) << "whether the slot is on or not";
  EXPECT_EQ(buffers[0], (TSingleArray{0, 2, 4, 6}));
  EXPECT_EQ(buffers[1], (TSingleArray{20, 22, 24, 26}));
  EXPECT_EQ(buffers[2], (TSingleArray{20, 21, 22, 23})) << "beyond the effect's channels";
}

TEST_F(AudioCalls, EachProcessRoutineReachesItsOwnEntryOfTheRecord) {
  TArrayOfSingleArray inputs = Buffers(2, 3);
  TArrayOfSingleArray outputs(2, TSingleArray(3));
  Slot().Process(inputs, outputs, 3);
  EXPECT_EQ(outputs[1], (TSingleArray{20, 22, 24}));
  TArrayOfDoubleArray doubles(2, TDoubleArray{1.5, 2.5});
  Slot().ProcessDoubleReplacing(doubles, doubles, 2);
  EXPECT_EQ(doubles[0], (TDoubleArray{3.0, 5.0}));
  EXPECT_EQ(Plugin.Journal, (Journal{"process 3", "processDoubleReplacing 2"}));
}

TEST_F(AudioCalls, DoNothingWithoutARecordOrWithoutTheRoutine) {
  TArrayOfSingleArray buffers = Buffers(2, 4);
  Plugin.Record.processReplacing = nullptr;
  Plugin.Record.setParameter = nullptr;
  Plugin.Record.getParameter = nullptr;
  Slot().ProcessReplacing(buffers, buffers, 4);
  Slot().SetParameter(0, 0.75f);
  EXPECT_EQ(Slot().GetParameter(0), 0.0f);
  // Up to here the record was attached but lacked routines; now there is no record at all.
  Slot().Effect = nullptr;
  Slot().Process(buffers, buffers, 4);
  EXPECT_TRUE(Plugin.Journal.empty());
  EXPECT_EQ(buffers, Buffers(2, 4));
}

TEST_F(AudioCalls, BuffersThatDoNotCoverTheEffectsPinsAreNotHandedToIt) {
  TArrayOfSingleArray one = Buffers(1, 4);
  TArrayOfSingleArray two = Buffers(2, 4);
  TArrayOfSingleArray shortChannel = Buffers(2, 4);
  shortChannel[1].resize(3);
  Slot().ProcessReplacing(one, two, 4);
  Slot().ProcessReplacing(two, one, 4);
  Slot().ProcessReplacing(shortChannel, shortChannel, 4);
  Slot().ProcessReplacing(two, two, -1);
  EXPECT_TRUE(Plugin.Journal.empty());
  // The short channel holds three samples, so the buffers refused for four frames are accepted for
  // three.
  Slot().ProcessReplacing(shortChannel, shortChannel, 3);
  EXPECT_EQ(Plugin.Journal, Journal{"processReplacing 3"});
}

TEST_F(AudioCalls, ParametersPassStraightToTheRecordWithoutLoadingTheFpuControlWord) {
  const std::uint16_t word = 0x037F;
  // Loaded by hand, so that a parameter call which loaded another control word would show in the
  // comparison below.
  asm volatile("fldcw %0" : : "m"(word));
  Slot().SetParameter(1, 0.75f);
  EXPECT_EQ(Slot().GetParameter(1), 0.75f);
  EXPECT_EQ(Slot().GetParameter(7), 0.0f);
  EXPECT_EQ(Plugin.Journal,
            (Journal{"setParameter 1 0.750000", "getParameter 1", "getParameter 7"}));
  EXPECT_EQ(rtl::FpuControlWord(), word);
  // The control word belongs to the thread and would otherwise carry over into later tests.
  rtl::ResetFpu();
}

} // namespace
