/*
 * Sends host opcodes to a module through its effect record's dispatcher and checks what is stored,
 * which events fire and what the host is told. Rate and block size events are logged as text in
 * events_, so one vector comparison covers both their content and their order. Tests that count
 * host requests call Attach first, which connects the recording host and drops what connecting
 * caused.
 */
#include "fixtures/RecordingHost.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class StreamSettings : public ::testing::Test {
protected:
  void SetUp() override {
    module_->OnSampleRateChange = [this](vcl::TObject*, float rate) {
      // Logs the module's own rate beside the announced one, so "rate 48000 stored 48000" proves
      // that the value is stored before the event fires.
      events_.push_back("rate " + std::to_string(static_cast<int>(rate)) + " stored " +
                        std::to_string(static_cast<int>(module_->SampleRate())));
    };
    module_->OnBlockSizeChange = [this](vcl::TObject*, std::int32_t size) {
      events_.push_back("size " + std::to_string(size));
    };
  }
  void Attach(const char* product = nullptr) {
    // The name has to be in place before the callback is connected, in case the module asks for it
    // while connecting.
    if (product) host_.ProductString = product;
    module_->SetAudioMaster(&TRecordingHost::Callback);
    host_.Clear();
  }
  intptr_t Dispatch(std::int32_t opcode, intptr_t value = 0, float opt = 0) {
    AEffect* record = module_->GetEffect();
    return record->dispatcher(record, opcode, 0, value, nullptr, opt);
  }

  TRecordingHost host_;
  vcl::TOwnedPtr<TCustomVSTModule> module_{vcl::Create<TCustomVSTModule>(nullptr)};
  std::vector<std::string> events_;
};

TEST_F(StreamSettings, OnlyAChangedSampleRateIsAnnounced) {
  // A new module already runs at 44100, so this is accepted with 1 but is no change.
  EXPECT_EQ(Dispatch(effSetSampleRate, 0, 44100), 1);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(Dispatch(effSetSampleRate, 0, 48000), 1);
  // NaN differs from every number, so a bare "not equal" test would take it for a change; the rate
  // must stay at 48000.
  Dispatch(effSetSampleRate, 0, std::nanf(""));
  EXPECT_EQ(module_->SampleRate(), 48000);
  EXPECT_EQ(events_, std::vector<std::string>{"rate 48000 stored 48000"});
}

TEST_F(StreamSettings, BlockSizesAreStoredAsTheyComeAndAnnouncedWhenChanged) {
  EXPECT_EQ(Dispatch(effSetBlockSize, 1024), 0);
  // Zero and negative sizes are neither clamped nor refused: each differs from the size before it,
  // so each gives one event.
  for (intptr_t size : {512, 0, -3}) Dispatch(effSetBlockSize, size);
  EXPECT_EQ(module_->BlockSize(), -3);
  EXPECT_EQ(events_, (std::vector<std::string>{"size 512", "size 0", "size -3"}));
}

TEST_F(StreamSettings, BothTogetherAnnounceTheRateFirst) {
  // One opcode carries the block size in value and the rate in opt; both equal the starting values
  // here.
  EXPECT_EQ(Dispatch(effSetBlockSizeAndSampleRate, 1024, 44100), 1);
  EXPECT_TRUE(events_.empty());
  Dispatch(effSetBlockSizeAndSampleRate, 256, 96000);
  EXPECT_EQ(events_, (std::vector<std::string>{"rate 96000 stored 96000", "size 256"}));
}

TEST_F(StreamSettings, ResumingAsksForMidiEventsEveryTime) {
  Attach();
  int suspends = 0;
  // Resumes before the handlers are set, so the host sees two requests while events_ holds only
  // the second "resume".
  Dispatch(effMainsChanged, 1);
  module_->OnSuspend = [&](vcl::TObject*) { ++suspends; };
  module_->OnResume = [&](vcl::TObject*) { events_.push_back("resume"); };
  Dispatch(effMainsChanged, 0);
  Dispatch(effMainsChanged, 1);
  EXPECT_EQ(suspends, 1);
  EXPECT_EQ(events_, std::vector<std::string>{"resume"});
  const auto wanted = host_.RequestsOf(audioMasterWantMidi);
  ASSERT_EQ(wanted.size(), 2u);
  EXPECT_EQ(wanted[1].value, 1);
}

TEST_F(StreamSettings, ChannelCountsPrepareTheBlocksAndTellTheHostEvenUnchanged) {
  Attach();
  module_->SetBlockModeSize(8);
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  host_.Clear();
  module_->SetNumInputs(2);
  module_->SetNumOutputs(1);
  EXPECT_EQ(module_->numOutputs(), 1);
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 2);
  // Prepared for one output: a call of a full block reaches the handler with it.
  int calls = 0;
  module_->SetOnProcessReplacing([&](float* const*, float* const* out, std::int32_t frames) {
    ++calls;
    std::fill_n(out[0], frames, 1.0f);
  });
  std::vector<float> samples(8);
  float* channels[] = {samples.data(), samples.data()};
  // Eight frames are exactly one block of the size set above, so the handler runs once.
  module_->ProcessReplacing(channels, channels, 8);
  EXPECT_EQ(calls, 1);
}

TEST_F(StreamSettings, TheInitialDelayFollowsTheRequestAndTheBlockLatency) {
  Attach();
  module_->SetInitialDelay(100);
  EXPECT_EQ(module_->InitialDelay(), 100);
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 1);
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  // The larger of request and block latency wins: 100 gives 1024, 2000 gives 2000, and 50 gives
  // 1024 again.
  EXPECT_EQ(module_->InitialDelay(), 1024);
  module_->SetInitialDelay(2000);
  EXPECT_EQ(module_->InitialDelay(), 2000);
  module_->SetInitialDelay(50);
  EXPECT_EQ(module_->InitialDelay(), 1024);
  // The same request again does nothing, even in another mode.
  module_->SetProcessingMode(TProcessingMode::pmNormal);
  host_.Clear();
  module_->SetInitialDelay(50);
  // Neither the switch to pmNormal nor the repeated 50 works the delay out anew, so block save's
  // 1024 remains.
  EXPECT_EQ(module_->InitialDelay(), 1024);
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 0);
}

TEST_F(StreamSettings, EnergyXtReadsTheDelayWithoutBeingTold) {
  Attach("energyXT");
  // The delay is stored as for other hosts, but this product name suppresses the
  // audioMasterIOChanged that the test above counts once.
  module_->SetInitialDelay(64);
  EXPECT_EQ(module_->InitialDelay(), 64);
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 0);
}

} // namespace
