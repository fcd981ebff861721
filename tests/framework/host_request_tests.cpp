#include "fixtures/RecordingHost.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

using TModulePtr = vcl::TOwnedPtr<TCustomVSTModule>;

TModulePtr NewModule() {
  return TModulePtr(vcl::Create<TCustomVSTModule>(nullptr));
}

// Stand-ins for the records and buffers module code passes; the host only sees their address.
char gRecord[256];
char gText[64];
void* const kUnchecked = &gRecord[1];

template <class T>
T* Record() {
  return reinterpret_cast<T*>(gRecord);
}

template <class T>
intptr_t Address(T* pointer) {
  return reinterpret_cast<intptr_t>(pointer);
}

struct TRequestCase {
  std::function<intptr_t(TCustomVSTModule& module)> call;
  std::int32_t opcode;
  std::int32_t index;
  intptr_t value;
  void* ptr;
  float opt;
  // The result when the host answers 0, 1 and 7, and without a host.
  intptr_t onZero, onOne, onSeven, withoutHost;
};

// clang-format off
const TRequestCase kRequests[] = {
    {[](auto& m) { return m.GetHostVersion(); }, audioMasterVersion, 0, 0, nullptr, 0, 1, 1, 7, 1},
    {[](auto& m) { return m.GetHostCurrentId(); }, audioMasterCurrentId, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.HostIdle(), 0; }, audioMasterIdle, 0, 0, nullptr, 0, 0, 0, 0, 0},
    {[](auto& m) { return m.IsInputConnected(3); }, audioMasterPinConnected, 3, 0, nullptr, 0, 1, 0, 0, 1},
    {[](auto& m) { return m.IsOutputConnected(3); }, audioMasterPinConnected, 3, 1, nullptr, 0, 1, 0, 0, 1},
    {[](auto& m) { return m.WantEvents(5), 0; }, audioMasterWantMidi, 0, 5, nullptr, 0, 0, 0, 0, 0},
    {[](auto& m) { return Address(m.GetTimeInfo(3)); }, audioMasterGetTime, 0, 3, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.SendEventsToHost(Record<TVstEvents>()); }, audioMasterProcessEvents, 0, 0, gRecord, 0, 0, 1, 0, 0},
    {[](auto& m) { return m.SetTimeInfo(3, Record<TVstTimeInfo>()), 0; }, audioMasterSetTime, 0, 3, gRecord, 0, 0, 0, 0, 0},
    {[](auto& m) { return m.TempoAt(1000); }, audioMasterTempoAt, 0, 1000, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetNumAutomatableParameters(); }, audioMasterGetNumAutomatableParameters, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetParameterQuantization(); }, audioMasterGetParameterQuantization, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.IOChanged(); }, audioMasterIOChanged, 0, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.NeedIdle(); }, audioMasterNeedIdle, 0, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.SizeWindow(640, 480); }, audioMasterSizeWindow, 640, 480, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return static_cast<intptr_t>(m.UpdateSampleRate()); }, audioMasterGetSampleRate, 0, 0, nullptr, 0, 44100, 1, 7, 44100},
    {[](auto& m) { return m.UpdateBlockSize(); }, audioMasterGetBlockSize, 0, 0, nullptr, 0, 1024, 1, 7, 1024},
    {[](auto& m) { return m.GetInputLatency(); }, audioMasterGetInputLatency, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetOutputLatency(); }, audioMasterGetOutputLatency, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return Address(m.GetPreviousPlug()); }, audioMasterGetPreviousPlug, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return Address(m.GetNextPlug()); }, audioMasterGetNextPlug, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.WillReplaceOrAccumulate(); }, audioMasterWillReplaceOrAccumulate, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetCurrentProcessLevel(); }, audioMasterGetCurrentProcessLevel, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetAutomationState(); }, audioMasterGetAutomationState, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.OfflineStart(Record<TVstAudioFile>(), 4, 2); }, audioMasterOfflineStart, 2, 4, gRecord, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.OfflineRead(Record<TVstOfflineTask>(), 5, true); }, audioMasterOfflineRead, 1, 5, gRecord, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.OfflineWrite(Record<TVstOfflineTask>(), 6); }, audioMasterOfflineWrite, 0, 6, gRecord, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.OfflineGetCurrentPass(); }, audioMasterOfflineGetCurrentPass, 0, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.OfflineGetCurrentMetaPass(); }, audioMasterOfflineGetCurrentMetaPass, 0, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.SetOutputSampleRate(48000), 0; }, audioMasterSetOutputSampleRate, 0, 0, nullptr, 48000, 0, 0, 0, 0},
    {[](auto& m) { return Address(m.GetOutputSpeakerArrangement()); }, audioMasterGetOutputSpeakerArrangement, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetHostVendorString(gText); }, audioMasterGetVendorString, 0, 0, gText, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.GetHostProductString(gText); }, audioMasterGetProductString, 0, 0, gText, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.GetHostVendorVersion(); }, audioMasterGetVendorVersion, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.HostVendorSpecific(1, 2, gRecord, 0.5f); }, audioMasterVendorSpecific, 1, 2, gRecord, 0.5f, 0, 1, 7, 0},
    {[](auto& m) { return m.CanHostDo("bypass"); }, audioMasterCanDo, 0, 0, kUnchecked, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.GetHostLanguage(); }, audioMasterGetLanguage, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return Address(m.OpenWindow(Record<TVstWindow>())); }, audioMasterOpenWindow, 0, 0, gRecord, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.CloseWindow(Record<TVstWindow>()); }, audioMasterCloseWindow, 0, 0, gRecord, 0, 0, 1, 1, 0},
    {[](auto& m) { return Address(m.GetDirectory()); }, audioMasterGetDirectory, 0, 0, nullptr, 0, 0, 1, 7, 0},
    {[](auto& m) { return m.UpdateDisplay(); }, audioMasterUpdateDisplay, 0, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.BeginEdit(2); }, audioMasterBeginEdit, 2, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.EndEdit(2); }, audioMasterEndEdit, 2, 0, nullptr, 0, 0, 1, 1, 0},
    {[](auto& m) { return m.OpenFileSelector(Record<TVstFileSelect>()); }, audioMasterOpenFileSelector, 0, 0, gRecord, 0, 0, 1, 1, 0},
    {[](auto& m) { return Address(m.GetInputSpeakerArrangement()); }, audioMasterGetInputSpeakerArrangement, 0, 0, nullptr, 0, 0, 1, 7, 0},
};
// clang-format on

TEST(HostRequests, EachSendsItsRequestAndConvertsTheAnswer) {
  for (const TRequestCase& c : kRequests) {
    for (const auto& [answer, expected] :
         {std::pair{0, c.onZero}, std::pair{1, c.onOne}, std::pair{7, c.onSeven}}) {
      TRecordingHost host;
      TModulePtr module = NewModule();
      module->SetAudioMaster(&TRecordingHost::Callback);
      host.Clear();
      host.Answer(c.opcode, answer);
      EXPECT_EQ(c.call(*module), expected) << "opcode " << c.opcode << ", answer " << answer;
      ASSERT_EQ(host.Requests().size(), 1u) << "opcode " << c.opcode;
      const THostRequest& sent = host.Requests()[0];
      EXPECT_EQ(sent.effect, module->GetEffect());
      EXPECT_EQ(sent.opcode, c.opcode);
      EXPECT_EQ(sent.index, c.index) << "opcode " << c.opcode;
      EXPECT_EQ(sent.value, c.value) << "opcode " << c.opcode;
      if (c.ptr != kUnchecked) {
        EXPECT_EQ(sent.ptr, c.ptr) << "opcode " << c.opcode;
      }
      EXPECT_EQ(sent.opt, c.opt) << "opcode " << c.opcode;
    }
  }
}

TEST(HostRequests, WithoutAHostEachAnswersItsDefaultAndSendsNothing) {
  TRecordingHost host;
  for (const TRequestCase& c : kRequests) {
    TModulePtr module = NewModule();
    EXPECT_EQ(c.call(*module), c.withoutHost) << "opcode " << c.opcode;
  }
  EXPECT_TRUE(host.Requests().empty());
}

TEST(HostRequests, EveryRequestOfTheInterfaceHasAnOperation) {
  std::set<std::int32_t> sent;
  for (const TRequestCase& c : kRequests) sent.insert(c.opcode);
  // Automation is sent by SetParameterAutomated; 5, 36 and 46 to 48 are never sent.
  std::set<std::int32_t> expected;
  for (std::int32_t opcode = 1; opcode <= audioMasterGetInputSpeakerArrangement; ++opcode)
    if (opcode != 5 && opcode != 36 && (opcode < 46 || opcode > 48)) expected.insert(opcode);
  EXPECT_EQ(sent, expected);
}

TEST(HostRequests, CanHostDoPassesItsTextTerminated) {
  TRecordingHost host;
  TModulePtr module = NewModule();
  module->SetAudioMaster(&TRecordingHost::Callback);
  module->CanHostDo("sendVstTimeInfo");
  EXPECT_EQ(host.RequestsOf(audioMasterCanDo).back().text, "sendVstTimeInfo");
}

TEST(HostRequests, OpeningAFileSelectorWithoutARecordAsksNothing) {
  TRecordingHost host;
  host.Answer(audioMasterOpenFileSelector, 1);
  TModulePtr module = NewModule();
  module->SetAudioMaster(&TRecordingHost::Callback);
  EXPECT_FALSE(module->OpenFileSelector(nullptr));
  EXPECT_EQ(host.CountOf(audioMasterOpenFileSelector), 0);
}

class StreamQueries : public ::testing::Test {
protected:
  void SetUp() override {
    module_->SetAudioMaster(&TRecordingHost::Callback);
    module_->OnSampleRateChange = [this](vcl::TObject*, float rate) { rates_.push_back(rate); };
    module_->OnBlockSizeChange = [this](vcl::TObject*, std::int32_t size) {
      sizes_.push_back(size);
    };
  }

  TRecordingHost host_;
  TModulePtr module_ = NewModule();
  std::vector<float> rates_;
  std::vector<std::int32_t> sizes_;
};

TEST_F(StreamQueries, EveryPositiveAnswerIsTakenOverAndAnnounced) {
  host_.Answer(audioMasterGetSampleRate, 44100);
  EXPECT_EQ(module_->UpdateSampleRate(), 44100);
  EXPECT_EQ(module_->UpdateSampleRate(), 44100);
  EXPECT_EQ(rates_, (std::vector<float>{44100, 44100})); // although the rate did not change
  host_.Answer(audioMasterGetBlockSize, 256);
  EXPECT_EQ(module_->UpdateBlockSize(), 256);
  EXPECT_EQ(module_->BlockSize(), 256);
  EXPECT_EQ(sizes_, std::vector<std::int32_t>{256});
}

TEST_F(StreamQueries, NoAnswerOrANegativeOneChangesNothing) {
  module_->SetSampleRate(48000);
  module_->SetBlockSize(64);
  rates_.clear();
  sizes_.clear();
  for (intptr_t answer : {intptr_t{0}, intptr_t{-44100}}) {
    host_.Answer(audioMasterGetSampleRate, answer);
    host_.Answer(audioMasterGetBlockSize, answer);
    EXPECT_EQ(module_->UpdateSampleRate(), 48000);
    EXPECT_EQ(module_->UpdateBlockSize(), 64);
  }
  EXPECT_TRUE(rates_.empty());
  EXPECT_TRUE(sizes_.empty());
}

TEST(MidiOutput, TheHostNeverGetsMoreEventsThanTheQueueHasRecords) {
  TRecordingHost host;
  TModulePtr module = NewModule();
  module->SetAudioMaster(&TRecordingHost::Callback);
  module->MidiOutEvents().numEvents = 300;
  float sample = 0;
  float* channels[] = {&sample, &sample};
  AEffect* record = module->GetEffect();
  record->processReplacing(record, channels, channels, 1);
  const auto sent = host.RequestsOf(audioMasterProcessEvents);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].numEvents, 256);
  EXPECT_EQ(module->MidiOutEvents().numEvents, 0);
}

} // namespace
