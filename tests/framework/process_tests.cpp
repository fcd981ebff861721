/*
 * Drives a module's audio routines through its effect record, as a host would, and checks the
 * buffers, the handler calls and the requests that reach the recording host. The processing mode
 * decides whether samples go to the user's handler, are copied, are silenced or are gathered into
 * blocks. MIDI output queued in the module goes out with a processing call, whatever becomes of
 * the audio. The block tests build on the same fixture and use a handler that multiplies by ten,
 * so each output sample shows which input it came from.
 */
#include "fixtures/RecordingHost.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Host-side buffers of a few channels and their pointer arrays, as a host hands them over.
class TChannels {
public:
  // The pointers are taken once, after the channels have their size. Assigning samples of the same
  // length through operator[] keeps them valid; a longer vector may move the storage and leave
  // pointers_ behind.
  TChannels(int channels, int frames, float value = 0)
      : samples_(channels, std::vector<float>(frames, value)) {
    for (auto& channel : samples_) pointers_.push_back(channel.data());
  }
  float** Pointers() { return pointers_.data(); }
  std::vector<float>& operator[](int channel) { return samples_[channel]; }

private:
  std::vector<std::vector<float>> samples_;
  std::vector<float*> pointers_;
};

// Members are set up in the order they are declared, so record_ has to come after module_. In
// reverse order the module is destroyed before the host that receives its calls.
class Processing : public ::testing::Test {
protected:
  void SetUp() override { module_->SetAudioMaster(&TRecordingHost::Callback); }
  void ProcessReplacing(TChannels& inputs, TChannels& outputs, std::int32_t frames) {
    record_->processReplacing(record_, inputs.Pointers(), outputs.Pointers(), frames);
  }

  TRecordingHost host_;
  vcl::TOwnedPtr<TCustomVSTModule> module_{vcl::Create<TCustomVSTModule>(nullptr)};
  AEffect* record_ = module_->GetEffect();
  int calls_ = 0;
};

// The queue is emptied after sending, whatever the host answers, so the second call has nothing to
// send. The request still shows 3 although the module's own structure reads 0, because the host
// noted the count during the call.
TEST_F(Processing, WithoutAHandlerTheOutputsStayAndQueuedMidiIsStillSent) {
  TChannels inputs(2, 4, 1), outputs(2, 4, 0.25f);
  module_->MidiOutEvents().numEvents = 3;
  ProcessReplacing(inputs, outputs, 4);
  EXPECT_EQ(outputs[0], std::vector<float>(4, 0.25f));
  const auto sent = host_.RequestsOf(audioMasterProcessEvents);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].numEvents, 3);
  EXPECT_EQ(sent[0].ptr, &module_->MidiOutEvents());
  EXPECT_EQ(module_->MidiOutEvents().numEvents, 0); // although the host answered 0
  ProcessReplacing(inputs, outputs, 4);
  EXPECT_EQ(host_.CountOf(audioMasterProcessEvents), 1);
}

// Each round queues one event and makes two calls. Whichever call sends it leaves nothing for the
// other, so two rounds give two requests and not four.
TEST_F(Processing, NoFramesCallNoHandlerButStillFlushMidi) {
  module_->SetOnProcessReplacing([this](float* const*, float* const*, std::int32_t) { ++calls_; });
  module_->SetOnProcess([this](float* const*, float* const*, std::int32_t) { ++calls_; });
  TChannels inputs(2, 1), outputs(2, 1);
  for (std::int32_t frames : {0, -5}) {
    module_->MidiOutEvents().numEvents = 1;
    ProcessReplacing(inputs, outputs, frames);
    record_->process(record_, inputs.Pointers(), outputs.Pointers(), frames);
  }
  EXPECT_EQ(calls_, 0);
  EXPECT_EQ(host_.CountOf(audioMasterProcessEvents), 2);
}

TEST_F(Processing, AccumulatingProcessAddsTheHandlersOutput) {
  TChannels inputs(2, 3, 1), outputs(2, 3, 0.25f);
  record_->process(record_, inputs.Pointers(), outputs.Pointers(), 3);
  EXPECT_EQ(outputs[1], std::vector<float>(3, 0.25f));
  // The handler overwrites its output instead of adding to it. The sum 0.25 + 0.5 = 0.75 shows
  // that it works on a separate buffer, which is then added to the host's.
  module_->SetOnProcess([](float* const*, float* const* out, std::int32_t frames) {
    for (int c = 0; c < 2; ++c) std::fill_n(out[c], frames, 0.5f);
  });
  record_->process(record_, inputs.Pointers(), outputs.Pointers(), 3);
  EXPECT_EQ(outputs[0], std::vector<float>(3, 0.75f));
  EXPECT_EQ(outputs[1], std::vector<float>(3, 0.75f));
}

// With one output and two inputs just the first channel is copied, and the second host buffer
// keeps its 9s.
TEST_F(Processing, CopyModeCopiesTheInputsThatHaveAnOutput) {
  module_->SetNumOutputs(1);
  module_->SetProcessingMode(TProcessingMode::pmCopy);
  TChannels inputs(2, 3), outputs(2, 3, 9);
  inputs[0] = {1, 2, 3};
  inputs[1] = {4, 5, 6};
  ProcessReplacing(inputs, outputs, 3);
  EXPECT_EQ(outputs[0], (std::vector<float>{1, 2, 3}));
  EXPECT_EQ(outputs[1], std::vector<float>(3, 9));
  // In place as well.
  ProcessReplacing(inputs, inputs, 3);
  EXPECT_EQ(inputs[0], (std::vector<float>{1, 2, 3}));
}

// Muting bypasses the handler but does not discard it: going back to normal mode calls it again
// without setting it anew.
TEST_F(Processing, MuteModeSilencesEveryOutput) {
  module_->SetOnProcessReplacing([this](float* const*, float* const*, std::int32_t) { ++calls_; });
  module_->SetProcessingMode(TProcessingMode::pmMute);
  TChannels inputs(2, 3, 1), outputs(2, 3, 9);
  ProcessReplacing(inputs, outputs, 3);
  EXPECT_EQ(outputs[0], std::vector<float>(3, 0));
  EXPECT_EQ(outputs[1], std::vector<float>(3, 0));
  EXPECT_EQ(calls_, 0);
  module_->SetProcessingMode(TProcessingMode::pmNormal);
  ProcessReplacing(inputs, outputs, 3);
  EXPECT_EQ(calls_, 1);
}

TEST_F(Processing, DoublePrecisionGoesToItsOwnHandler) {
  module_->SetOnProcessDoubleReplacing([](double* const* in, double* const* out, std::int32_t n) {
    for (int c = 0; c < 2; ++c)
      for (int s = 0; s < n; ++s) out[c][s] = -in[c][s];
  });
  std::vector<double> left{1, 2}, right{3, 4};
  double* channels[] = {left.data(), right.data()};
  // Inputs and outputs are the same buffers here, so the handler also has to work in place.
  record_->processDoubleReplacing(record_, channels, channels, 2);
  EXPECT_EQ(left, (std::vector<double>{-1, -2}));
  EXPECT_EQ(right, (std::vector<double>{-3, -4}));
  // The other modes have no double-precision routine and keep the handler.
  module_->SetProcessingMode(TProcessingMode::pmMute);
  module_->SetOnProcessDoubleReplacing(nullptr);
  record_->processDoubleReplacing(record_, channels, channels, 2);
  // The handler set in normal mode still runs and negates -1 and -2 back to 1 and 2, even after
  // the mode change and the nullptr.
  EXPECT_EQ(left, (std::vector<double>{1, 2}));
}

// Block-save: every call gives the handler a block of BlockModeSize samples; the host gets
// each block's output one block later.
class BlockSave : public Processing {
protected:
  void SetUp() override {
    Processing::SetUp();
    module_->SetNumInputs(1);
    module_->SetNumOutputs(1);
    module_->SetOnProcessReplacing([this](float* const* in, float* const* out, std::int32_t n) {
      // The block is copied, because the buffer behind in[0] may be used again for the next one.
      blocks_.emplace_back(in[0], in[0] + n);
      for (int s = 0; s < n; ++s) out[0][s] = 10 * in[0][s];
    });
  }
  // Feeds one call of any length and returns the output of that call. The assignment gives the
  // empty channel new storage, so the input pointer is taken afresh instead of from Pointers().
  std::vector<float> Run(std::vector<float> input) {
    TChannels inputs(1, 0), outputs(1, static_cast<int>(input.size()));
    inputs[0] = input;
    float* in[] = {inputs[0].data()};
    record_->processReplacing(record_, in, outputs.Pointers(),
                              static_cast<std::int32_t>(input.size()));
    return outputs[0];
  }

  std::vector<std::vector<float>> blocks_;
};

// The fourth sample completes the first block, whose result starts at the fifth output sample:
// four zeros, then 10, 20 and so on. Twelve samples make three blocks of four, and the delay
// equals the block size because there is no overlap.
TEST_F(BlockSave, TheOutputLagsTheInputByOneBlock) {
  module_->SetBlockModeSize(4);
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  EXPECT_EQ(Run({1, 2, 3}), (std::vector<float>{0, 0, 0}));
  EXPECT_TRUE(blocks_.empty());
  EXPECT_EQ(Run({4, 5, 6}), (std::vector<float>{0, 10, 20}));
  EXPECT_EQ(blocks_, (std::vector<std::vector<float>>{{1, 2, 3, 4}}));
  EXPECT_EQ(Run({7, 8, 9}), (std::vector<float>{30, 40, 50}));
  EXPECT_EQ(Run({10, 11, 12}), (std::vector<float>{60, 70, 80}));
  EXPECT_EQ(blocks_.size(), 3u);
  EXPECT_EQ(module_->InitialDelay(), 4);
}

// With size 4 and overlap 1 each block takes 4 - 1 = 3 new samples and begins with the last sample
// of the one before, the first with a zero. The repeated sample's output is dropped, so the host
// sees 10 to 60 without gaps or doubles, three samples late.
TEST_F(BlockSave, EachBlockRepeatsTheOverlapOfTheOneBefore) {
  module_->SetBlockModeSize(4);
  module_->SetBlockModeOverlap(1);
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  // The block starts filled to the overlap, so three samples fill it at once.
  Run({1, 2, 3});
  EXPECT_EQ(blocks_, (std::vector<std::vector<float>>{{0, 1, 2, 3}}));
  EXPECT_EQ(Run({4, 5, 6, 7, 8, 9}), (std::vector<float>{10, 20, 30, 40, 50, 60}));
  EXPECT_EQ(blocks_, (std::vector<std::vector<float>>{{0, 1, 2, 3}, {3, 4, 5, 6}, {6, 7, 8, 9}}));
  EXPECT_EQ(module_->InitialDelay(), 3);
}

// The delay is the block size less the overlap, 1024 - 256 = 768, and the host is told of the
// change once. The host's record is cleared after the overlap is set, so the count covers the mode
// switch alone.
TEST_F(BlockSave, SwitchingToItReportsTheBlocksLatency) {
  module_->SetBlockModeOverlap(256);
  host_.Clear();
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  EXPECT_EQ(record_->initialDelay, 768);
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 1);
  // A larger overlap leaves the reported delay where it is.
  module_->SetBlockModeOverlap(512);
  EXPECT_EQ(record_->initialDelay, 768);
}

// The size must be above 0 and the overlap must lie from 0 to just below the size. Both setters
// keep this rule: an overlap of 1024 is refused for a size of 1024, and so is a size of 100 once
// the overlap is 100.
TEST_F(BlockSave, SizesAndOverlapsThatCannotBeAreIgnored) {
  module_->SetBlockModeSize(0);
  EXPECT_EQ(module_->BlockModeSize(), 1024);
  module_->SetBlockModeOverlap(1024);
  module_->SetBlockModeOverlap(-1);
  EXPECT_EQ(module_->BlockModeOverlap(), 0);
  module_->SetBlockModeOverlap(100);
  module_->SetBlockModeSize(100);
  EXPECT_EQ(module_->BlockModeSize(), 1024);
}

TEST_F(BlockSave, WithoutAHandlerNothingIsCalled) {
  module_->SetProcessingMode(TProcessingMode::pmBlockSave);
  module_->SetOnProcessReplacing(nullptr);
  module_->SetOnProcess([this](float* const*, float* const*, std::int32_t) { ++calls_; });
  module_->SetOnProcess(nullptr);
  // 2000 frames are more than one block of 1024, so a block would have been completed and handed
  // over if a handler were still set.
  TChannels inputs(1, 2000, 1), outputs(1, 2000, 0.5f);
  record_->process(record_, inputs.Pointers(), outputs.Pointers(), 2000);
  ProcessReplacing(inputs, outputs, 2000);
  EXPECT_EQ(outputs[0], std::vector<float>(2000, 0.5f));
  EXPECT_EQ(calls_, 0);
}

} // namespace
