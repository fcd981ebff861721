#include "fixtures/RecordingHost.h"
#include "fixtures/TestEffect.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace {

using TModulePtr = vcl::TOwnedPtr<TCustomVSTModule>;

TModulePtr NewModule() {
  return TModulePtr(vcl::Create<TCustomVSTModule>(nullptr));
}

void ExpectError(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

TEST(ModuleBase, AFreshModulesRecord) {
  TModulePtr module = NewModule();
  const AEffect& effect = *module->GetEffect();
  EXPECT_EQ(effect.magic, PackFourChars('V', 's', 't', 'P'));
  EXPECT_EQ(effect.uniqueID, PackFourChars('N', 'o', 'E', 'f'));
  EXPECT_EQ(effect.version, 65536);
  EXPECT_EQ(effect.object, module.get());
  EXPECT_EQ(effect.numInputs, 2);
  EXPECT_EQ(effect.numOutputs, 2);
  EXPECT_EQ(effect.numParams, 0);
  EXPECT_EQ(effect.numPrograms, 0);
  EXPECT_EQ(effect.flags, 0);
  // A host reads the I/O ratio as a 32-bit float.
  float ioRatio = 0;
  std::memcpy(&ioRatio, reinterpret_cast<const std::byte*>(&effect) + offsetof(AEffect, ioRatio),
              sizeof ioRatio);
  EXPECT_EQ(ioRatio, 1.0f);
  EXPECT_EQ(effect.user, nullptr);
  EXPECT_EQ(effect.initialDelay, 0);
  for (auto* entry :
       {reinterpret_cast<void*>(effect.dispatcher), reinterpret_cast<void*>(effect.process),
        reinterpret_cast<void*>(effect.setParameter), reinterpret_cast<void*>(effect.getParameter),
        reinterpret_cast<void*>(effect.processReplacing),
        reinterpret_cast<void*>(effect.processDoubleReplacing)})
    EXPECT_NE(entry, nullptr);
  EXPECT_EQ(module->CurrentProgram(), -1);
  EXPECT_EQ(module->SampleRate(), 44100);
  EXPECT_EQ(module->BlockSize(), 1024);
  EXPECT_EQ(module->Version, "0.0");

  TVstMidiOutEvents& midi = module->MidiOutEvents();
  EXPECT_EQ(midi.numEvents, 0);
  for (int i = 0; i < 2048; ++i) {
    if (i >= 256) {
      EXPECT_EQ(midi.events[i], nullptr);
      continue;
    }
    const auto* event = reinterpret_cast<const TVstMidiEvent*>(midi.events[i]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->type, 1);
    EXPECT_EQ(event->byteSize, 24);
    EXPECT_EQ(event->deltaFrames, 0);
    EXPECT_EQ(event->midiData[0], 0);
  }
}

TEST(ModuleBase, VersionIsAPlainSumOfItsParts) {
  const struct {
    std::int32_t major, minor, release, version;
  } cases[] = {{1, 2, 3, 66051},
               {1, 300, 0, 2 * 65536 + 44 * 256},
               {2, 44, 0, 2 * 65536 + 44 * 256},
               {0, 0, 256, 256}};
  TModulePtr module = NewModule();
  for (const auto& c : cases) {
    module->SetVersionMajor(c.major);
    module->SetVersionMinor(c.minor);
    module->SetVersionRelease(c.release);
    EXPECT_EQ(module->GetEffect()->version, c.version);
  }
}

TEST(ModuleBase, UniqueIdRoundTrip) {
  TModulePtr module = NewModule();
  module->SetUniqueID("Brov");
  EXPECT_EQ(module->GetEffect()->uniqueID, PackFourChars('B', 'r', 'o', 'v'));
  EXPECT_EQ(module->GetUniqueID(), "Brov");
  module->SetUniqueID("Longer");
  EXPECT_EQ(module->GetUniqueID(), "Long");
  // Missing characters are zeros, not whatever follows the text.
  module->SetUniqueID("Ab");
  EXPECT_EQ(module->GetUniqueID(), std::string("Ab\0\0", 4));
}

TEST(ModuleBase, ParameterAndProgramCountsFollowTheirCollections) {
  TModulePtr module = NewModule();
  module->ParameterProperties().Add();
  module->Programs().Add();
  module->Programs().Add();
  module->SetNumParams(99);
  module->SetNumPrograms(99);
  EXPECT_EQ(module->numParams(), 1);
  EXPECT_EQ(module->numPrograms(), 2);
}

TEST(ModuleBase, EffCloseDestroysTheModuleAfterOnClose) {
  TTestEffect effect;
  EXPECT_EQ(effect.Close(), 1);
  EXPECT_EQ(effect.Journal, (TJournal{"Close", "Destroy"}));
}

TEST(ModuleBase, AFailingCloseKeepsTheModule) {
  TTestEffect effect;
  effect.Module().OnClose = [](vcl::TObject*) { throw std::runtime_error("refused"); };
  EXPECT_EQ(effect.Dispatch(effClose), 0);
  EXPECT_TRUE(effect.Journal.empty());
  effect.Module().OnClose = nullptr;
}

TEST(ModuleBase, SetParameterOutOfRangeFiresParameterSizeFailedAndStoresNothing) {
  TTestEffect effect;
  int failures = 0;
  effect.Module().OnParameterSizeFailed = [&](vcl::TObject* sender) {
    EXPECT_EQ(sender, &effect.Module());
    ++failures;
  };
  for (std::int32_t index : {3, -1, 1000})
    effect.Effect()->setParameter(effect.Effect(), index, 0.5f);
  EXPECT_EQ(failures, 3);
  EXPECT_TRUE(effect.Journal.empty());
  effect.Effect()->setParameter(effect.Effect(), TTestVSTModule::kGain, 0.5f);
  EXPECT_EQ(effect.Module().GetParameter(TTestVSTModule::kGain), 9);
  EXPECT_EQ(failures, 3);
}

TEST(ModuleBase, SetParameterIgnoresAValueThatIsNotFinite) {
  TTestEffect effect;
  effect.Effect()->setParameter(effect.Effect(), TTestVSTModule::kGain, 0.5f);
  effect.Journal.clear();
  for (float value :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
        -std::numeric_limits<float>::infinity()})
    effect.Effect()->setParameter(effect.Effect(), TTestVSTModule::kGain, value);
  EXPECT_EQ(effect.Module().GetParameter(TTestVSTModule::kGain), 9);
  EXPECT_TRUE(effect.Journal.empty());
}

TEST(ModuleBase, AHandlerThatReachesTheHostsSetParameterIsDropped) {
  TTestEffect effect;
  AEffect* record = effect.Effect();
  int changes = 0;
  effect.Module().OnParameterChange = [&](vcl::TObject*, std::int32_t, float&) {
    ++changes;
    record->setParameter(record, TTestVSTModule::kLowFrequency, 1.0f);
  };
  record->setParameter(record, TTestVSTModule::kGain, 1.0f);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(effect.Module().GetParameter(TTestVSTModule::kLowFrequency), 0);
  // The flag is cleared again: the next call is served.
  record->setParameter(record, TTestVSTModule::kLowFrequency, 1.0f);
  EXPECT_EQ(effect.Module().GetParameter(TTestVSTModule::kLowFrequency), 100);
}

TEST(ModuleBase, GetParameterThroughTheRecordAnswersNormalisedValues) {
  TTestEffect effect;
  AEffect* record = effect.Effect();
  effect.Module().SetParameter(TTestVSTModule::kLowFrequency, 60);
  EXPECT_FLOAT_EQ(record->getParameter(record, TTestVSTModule::kLowFrequency), 0.69918030f);
  for (std::int32_t index : {-1, 3}) EXPECT_EQ(record->getParameter(record, index), 0);
}

TEST(ModuleBase, NoExceptionUnwindsThroughTheRecordIntoTheHost) {
  TModulePtr module = NewModule();
  AEffect* record = module->GetEffect();
  module->SetFlags({TEffFlag::effFlagsProgramChunks});
  module->ParameterProperties().Add();
  const auto fail = [](auto&&...) { throw std::runtime_error("handler failed"); };
  module->OnGetChunkParameter = [](vcl::TObject*, std::int32_t) -> float {
    throw std::runtime_error("handler failed");
  };
  module->OnParameterChange = fail;
  module->OnOpen = fail;
  module->SetOnProcess(fail);
  module->SetOnProcessReplacing(fail);
  module->SetOnProcessDoubleReplacing(fail);
  float sample = 0;
  float* channels[] = {&sample, &sample};
  double wide = 0;
  double* wideChannels[] = {&wide, &wide};

  EXPECT_EQ(record->getParameter(record, 0), 0);
  EXPECT_NO_THROW(record->setParameter(record, 0, 0.5f));
  EXPECT_EQ(record->dispatcher(record, effOpen, 0, 0, nullptr, 0), 0);
  EXPECT_NO_THROW(record->process(record, channels, channels, 1));
  EXPECT_NO_THROW(record->processReplacing(record, channels, channels, 1));
  EXPECT_NO_THROW(record->processDoubleReplacing(record, wideChannels, wideChannels, 1));
  EXPECT_EQ(record->dispatcher(nullptr, effOpen, 0, 0, nullptr, 0), 0);
}

TEST(ModuleBase, AHostThatAnswersNoVersionIsAnAudioMasterError) {
  TRecordingHost host;
  host.Answer(audioMasterVersion, 0);
  TModulePtr module = NewModule();
  ExpectError([&] { module->SetAudioMaster(&TRecordingHost::Callback); }, "AudioMaster Error");
  EXPECT_EQ(module->AudioMaster(), &TRecordingHost::Callback);
  ASSERT_EQ(host.Requests().size(), 1u);
  EXPECT_EQ(host.Requests()[0].effect, nullptr);
  ExpectError([&] { module->SetAudioMaster(nullptr); }, "AudioMaster Error");
}

TEST(ModuleBase, TheHostProductIsAskedOnce) {
  TRecordingHost host;
  host.ProductString = "Stand-in Host";
  TModulePtr module = NewModule();
  module->SetAudioMaster(&TRecordingHost::Callback);
  EXPECT_EQ(module->GetHostProduct(), "Stand-in Host");
  EXPECT_EQ(module->GetHostProduct(), "Stand-in Host");
  EXPECT_EQ(host.CountOf(audioMasterGetProductString), 1);
  EXPECT_EQ(host.RequestsOf(audioMasterGetProductString)[0].effect, module->GetEffect());
}

TEST(ModuleBase, AHostWithoutAProductIsUnknown) {
  TRecordingHost host;
  TModulePtr module = NewModule();
  EXPECT_EQ(module->GetHostProduct(), "Unknown"); // no host at all
  module->SetAudioMaster(&TRecordingHost::Callback);
  EXPECT_EQ(module->GetHostProduct(), "Unknown");
  EXPECT_EQ(host.CountOf(audioMasterGetProductString), 0);
}

class ShellSelection : public ::testing::Test {
protected:
  void SetUp() override {
    module_->PlugCategory = TVstPluginCategory::cgShell;
    TCustomVstShellPlugin& first = module_->ShellPlugins().Add();
    first.UniqueID = PackFourChars('S', 'u', 'b', '1');
    TCustomVstShellPlugin& second = module_->ShellPlugins().Add();
    second.UniqueID = PackFourChars('S', 'u', 'b', '2');
    second.numInputs = 1;
    second.numOutputs = 4;
    second.numParams = 7;
    second.PlugCategory = TVstPluginCategory::cgSynth;
    second.OnInstanciate = [this](vcl::TObject* sender, const std::string& uid) {
      EXPECT_EQ(sender, module_.get());
      instantiated_ = uid;
    };
    host_.Answer(audioMasterCanDo, 1);
  }

  TRecordingHost host_;
  TModulePtr module_ = NewModule();
  std::string instantiated_;
};

TEST_F(ShellSelection, TheModuleBecomesTheSubPlugInTheHostNames) {
  host_.Answer(audioMasterCurrentId, PackFourChars('S', 'u', 'b', '2'));
  module_->SetAudioMaster(&TRecordingHost::Callback);
  const AEffect& effect = *module_->GetEffect();
  EXPECT_EQ(module_->GetUniqueID(), "Sub2");
  EXPECT_EQ(effect.numInputs, 1);
  EXPECT_EQ(effect.numOutputs, 4);
  EXPECT_EQ(effect.numParams, 7);
  EXPECT_EQ(effect.numPrograms, 0); // -1 keeps the module's own
  EXPECT_EQ(module_->PlugCategory, TVstPluginCategory::cgSynth);
  EXPECT_EQ(instantiated_, "Sub2");
  ASSERT_EQ(host_.CountOf(audioMasterCanDo), 1);
  EXPECT_EQ(host_.RequestsOf(audioMasterCanDo)[0].text, "shellCategory");
  EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 1);
}

TEST_F(ShellSelection, AnIdThatNoSubPlugInCarriesChangesNothing) {
  for (std::int32_t id : {0, -5, PackFourChars('N', 'o', 'n', 'e')}) {
    host_.Answer(audioMasterCurrentId, id);
    module_->SetAudioMaster(&TRecordingHost::Callback);
    EXPECT_EQ(module_->GetUniqueID(), "NoEf");
    EXPECT_EQ(module_->PlugCategory, TVstPluginCategory::cgShell);
    EXPECT_EQ(host_.CountOf(audioMasterIOChanged), 0);
  }
}

TEST_F(ShellSelection, WaveLabIsNotAskedAndTheShellBecomesUnknown) {
  host_.ProductString = "WaveLab";
  host_.Answer(audioMasterCurrentId, PackFourChars('S', 'u', 'b', '2'));
  module_->SetAudioMaster(&TRecordingHost::Callback);
  EXPECT_EQ(host_.CountOf(audioMasterCanDo), 0);
  EXPECT_EQ(host_.CountOf(audioMasterCurrentId), 0);
  EXPECT_EQ(module_->PlugCategory, TVstPluginCategory::cgUnknown);
}

TEST_F(ShellSelection, AHostWithoutShellSupportMakesTheShellUnknown) {
  host_.Answer(audioMasterCanDo, -1);
  module_->SetAudioMaster(&TRecordingHost::Callback);
  EXPECT_EQ(module_->PlugCategory, TVstPluginCategory::cgUnknown);
  EXPECT_EQ(host_.CountOf(audioMasterCurrentId), 0);
}

} // namespace
