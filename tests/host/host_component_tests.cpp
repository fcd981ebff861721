/*
 * Checks TVstHost both directly and through HostAudioMasterCallback, the function a plug-in uses
 * to question its host. The callback answers from the host that GlobalHost points at, which is the
 * one constructed last and becomes null once that host is freed. Block size, tempo, VST version
 * and can-dos are shared between hosts, while latency and language belong to one host. Because
 * shared values outlive a host, a test sets the ones it depends on or relies on construction to
 * reset them. The plug-in folder comes from the machine's registry, so the tests that depend on it
 * clear that value before and after.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/os/registry.h"
#include "platform/vcl/FormParser.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/ListError.h"
#include "platform/vcl/Registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using C = THostCanDo;

#ifdef _WIN32
// Must match the file name of the built test program, because the folder test looks for this file
// in the host's default plug-in folder.
constexpr const char* kProgram = "host_tests.exe";
#else
constexpr const char* kProgram = "host_tests";
#endif

// Sends a request as a plug-in without an effect record would, with index, value, pointer and
// option empty, so it suits only opcodes that need no argument.
intptr_t Ask(std::int32_t opcode) {
  return HostAudioMasterCallback(nullptr, opcode, 0, 0, nullptr, 0);
}

// The machine's "VstPluginsPath", as the host reads it at construction.
class PluginsPathValue {
public:
  // Removing the value here as well keeps a leftover from an aborted run from deciding a test that
  // expects no value.
  PluginsPathValue() { Remove(); }
  ~PluginsPathValue() { Remove(); }
  void SetString(const std::string& path) { Open().WriteString("VstPluginsPath", path); }
  void SetInteger(std::int32_t value) { Open().WriteInteger("VstPluginsPath", value); }

private:
  // Passing true creates the key when it is missing, so a value can be written on a machine that
  // never had one.
  vcl::TRegistry& Open() {
    registry_.RootKey = os::RegistryHive::LocalMachine;
    EXPECT_TRUE(registry_.OpenKey("SOFTWARE\\Vst", true));
    return registry_;
  }
  // A key that cannot be opened counts as nothing to remove, so neither construction nor
  // destruction reports an error then.
  static void Remove() {
    std::unique_ptr<os::RegistryKey> key;
    if (os::RegistryKey::Open(os::RegistryHive::LocalMachine, "SOFTWARE\\Vst",
                              os::RegistryAccess::FullAccess, false, key) == os::RegistryStatus::Ok)
      key->DeleteValue("VstPluginsPath");
  }
  vcl::TRegistry registry_;
};

TEST(TVstHost, AnswersItsDefaultsAfterConstruction) {
  // Both globals are set to other values first, so the answers 44100 and 2048 show that
  // construction sets them and does not merely leave them alone.
  HostSampleRate = 8000.0f;
  HostBlockSize = 64;
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  EXPECT_EQ(static_cast<TVstHost*>(GlobalHost), host.get());
  EXPECT_EQ(Ask(audioMasterGetSampleRate), 44100);
  EXPECT_EQ(Ask(audioMasterGetBlockSize), 2048);
  EXPECT_EQ(Ask(audioMasterGetLanguage), 1);
  EXPECT_EQ(Ask(audioMasterGetInputLatency), 0);
  EXPECT_EQ(Ask(audioMasterGetVendorVersion), 0);
  EXPECT_EQ(host->CanDos(),
            (THostCanDos{C::hcdSendVstEvents, C::hcdSendVstMidiEvent, C::hcdSendVstTimeInfo,
                         C::hcdReceiveVstEvents, C::hcdReceiveVstMidiEvent,
                         C::hcdReceiveVstTimeInfo, C::hcdReportConnectionChanges,
                         C::hcdAcceptIOChanges, C::hcdSizeWindow, C::hcdAsyncProcessing,
                         C::hcdOffline, C::hcdSupplyIdle, C::hcdStartStopProcess}));
  EXPECT_EQ(host->VstPlugIns().Count(), 0);
  // The time information holds a tempo of its own, which stays 0 until a tempo is set on the host.
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::Tempo), 0.0);
  EXPECT_FALSE(host->ManageIdleAutomaticly);
}

TEST(TVstHost, SharesItsSharedValuesWithEveryOtherHost) {
  // Both hosts must exist before the shared values are set, since constructing another one would
  // put the block size back to 2048.
  const vcl::TOwnedPtr<TVstHost> first(vcl::Create<TVstHost>(nullptr));
  const vcl::TOwnedPtr<TVstHost> second(vcl::Create<TVstHost>(nullptr));
  EXPECT_EQ(static_cast<TVstHost*>(GlobalHost), second.get());

  first->SetBlockSize(512);
  first->SetTempo(99.0f);
  first->SetVstVersion(2412);
  first->SetCanDos({C::hcdOffline});
  EXPECT_EQ(second->BlockSize(), 512);
  EXPECT_EQ(second->Tempo(), 99.0f);
  EXPECT_EQ(second->VstVersion(), 2412);
  EXPECT_EQ(second->CanDos(), THostCanDos{C::hcdOffline});

  // These two belong to the first host alone, so the callback still gives the second host's
  // defaults, 0 and 1.
  first->LatencyInput = 5;
  first->Language = TVstHostLanguage::kVstLangGerman;
  EXPECT_EQ(Ask(audioMasterGetInputLatency), 0) << "the second host answers";
  EXPECT_EQ(Ask(audioMasterGetLanguage), 1);
}

TEST(TVstHost, TakesThePlugInFolderFromTheMachinesVstKeyElseTheExecutablesFolder) {
  PluginsPathValue value;
  {
    const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
    // The folder carries no trailing separator, so code that joins a file name to it has to add
    // one.
    EXPECT_NE(host->PlugInDir.back(), '/');
    EXPECT_NE(host->PlugInDir.back(), '\\');
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(host->PlugInDir) / kProgram))
        << host->PlugInDir;
  }
  // The text is taken as it stands, and the folder does not have to exist.
  value.SetString("D:\\Plugins\\VST");
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  EXPECT_EQ(host->PlugInDir, "D:\\Plugins\\VST");
}

TEST(TVstHost, FailsWhenThePlugInFolderIsNoTextAndLeavesTheCallbackToThePreviousHost) {
  PluginsPathValue value;
  // This host has to be built before the integer is written, or its own construction would already
  // fail.
  const vcl::TOwnedPtr<TVstHost> previous(vcl::Create<TVstHost>(nullptr));
  value.SetInteger(7);
  try {
    // Reading the folder throws inside the constructor. GlobalHost must then still point at the
    // previous host, not at the one that was never finished.
    vcl::Create<TVstHost>(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const vcl::ERegistryException& e) {
    EXPECT_EQ(e.Message(), "Invalid data type for 'VstPluginsPath'");
  }
  EXPECT_EQ(static_cast<TVstHost*>(GlobalHost), previous.get());
}

TEST(TVstHost, SettingTheBlockSizeTellsEverySlotThatHasAnEffectEvenWhenUnchanged) {
  // Declared before the host so that they outlive the slots that point at their records.
  TRecordingEffect a, b;
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  for (int i = 0; i < 3; ++i) host->VstPlugIns().Add();
  host->GetVstPlugIn(0).Effect = a.Effect();
  host->GetVstPlugIn(2).Effect = b.Effect();
  // Slot 1 has no effect and must be skipped. 2048 is already the block size after construction,
  // so a host that sent changes only would leave both recordings empty.
  host->SetBlockSize(2048);
  for (TRecordingEffect* plugin : {&a, &b}) {
    ASSERT_EQ(plugin->Opcodes(), std::vector<std::int32_t>{effSetBlockSize});
    EXPECT_EQ(plugin->Calls[0].value, 2048);
  }
}

TEST(TVstHost, SettingTheTempoSetsTheTimeInformationsTempo) {
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  int changes = 0;
  host->VstTimeInfo().OnChanged = [&changes](vcl::TObject*) { ++changes; };
  host->SetTempo(120.4f);
  EXPECT_EQ(static_cast<float>(HostTempo), 120.4f);
  // The float is widened, not rounded to the decimal text: 120.4f becomes about 120.4000015 as a
  // double, so comparing with 120.4 would fail.
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::Tempo), static_cast<double>(120.4f));
  // Setting the same tempo again must not fire OnChanged, which is why the count stays at 1.
  host->SetTempo(120.4f);
  EXPECT_EQ(changes, 1);
}

TEST(TVstHost, AnIndexOutsideTheSlotsFailsWithTheListIndexError) {
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  host->VstPlugIns().Add();
  EXPECT_NO_THROW(host->GetVstPlugIn(0));
  // With one slot the only valid index is 0, so 1 lies just past the end and -1 just before the
  // start.
  EXPECT_THROW(host->GetVstPlugIn(1), vcl::EListError);
  EXPECT_THROW(host->GetVstPlugIn(-1), vcl::EListError);
}

// Writes into a journal when it is freed.
class TJournalComponent : public vcl::TComponent {
public:
  // The owner frees the component, so the journal, held by reference, has to outlive that owner.
  TJournalComponent(vcl::TComponent* owner, std::vector<std::string>& journal)
      : vcl::TComponent(owner), journal_(journal) {}
  ~TJournalComponent() override { journal_.push_back("component freed"); }

private:
  std::vector<std::string>& journal_;
};

TEST(TVstHost, FiresOnDestroyOnceItsSlotsTimeInformationAndComponentsAreGone) {
  std::vector<std::string> journal;
  // A plain pointer, because the test frees the host itself and looks at what remains afterwards.
  TVstHost* host = vcl::Create<TVstHost>(nullptr);
  host->VstPlugIns().Add();
  vcl::Create<TJournalComponent>(host, journal);
  // Runs late in the host's destruction, yet Sender can still be asked for its component count,
  // which is 0 by then.
  host->OnDestroy = [&journal](vcl::TObject* Sender) {
    const auto* self = static_cast<TVstHost*>(Sender);
    journal.push_back("OnDestroy with " + std::to_string(self->ComponentCount()) + " components");
  };
  vcl::Free(host);
  EXPECT_EQ(journal, (std::vector<std::string>{"component freed", "OnDestroy with 0 components"}));
  EXPECT_EQ(static_cast<TVstHost*>(GlobalHost), nullptr);
  EXPECT_EQ(Ask(audioMasterVersion), 0) << "no request reaches a freed host";
}

TEST(TVstHost, ReadsTheHostWindowsFormDescription) {
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  // In this raw string the backslashes stay doubled, and the parser turns each pair into one, so
  // PlugInDir is read back with single separators.
  vcl::TFormObject description = vcl::ParseFormDescription(R"(
    object VstHost: TVstHost
      VstPlugIns = <
        item
          DisplayName = "TVstPlugIn"
        end
      >
      ParameterQuantization = 0
      CanDos = [hcdSendVstEvents, hcdSendVstMidiEvent, hcdSendVstTimeInfo, hcdReceiveVstEvents,
                hcdReceiveVstMidiEvent, hcdReceiveVstTimeInfo, hcdSizeWindow, hcdAsyncProcessing,
                hcdOffline, hcdSupplyIdle, hcdEditFile, hcdStartStopProcess]
      ManageIdleAutomaticly = False
      Tempo = 120.0
      VstVersion = 2400
      VendorVersion = 0
      PlugInDir = "C:\\Programme\\Audio\\Plugins\\VST"
    end)");
  // The time information's properties, which the host reads under its own name.
  const auto add = [&description](const char* name, vcl::TFormValue value) {
    // Appends to the parsed description, so these properties are read after the ones in the text.
    description.Properties.push_back({name, std::move(value), 0});
  };
  vcl::TFormValue rate;
  rate.Kind = vcl::TFormValue::TKind::Float;
  rate.Float = 48000.0;
  add("VstTimeInfo.SampleRate", rate);
  vcl::TFormValue flags;
  flags.Kind = vcl::TFormValue::TKind::Set;
  flags.Names = {"vtiNanosValid", "vtiTempoValid"};
  add("VstTimeInfo.Flags", flags);
  vcl::TFormReader reader(*host, description);
  host->ReadState(reader);

  EXPECT_EQ(Ask(audioMasterVersion), 2400);
  EXPECT_EQ(host->PlugInDir, "C:\\Programme\\Audio\\Plugins\\VST");
  ASSERT_EQ(host->VstPlugIns().Count(), 1);
  EXPECT_EQ(host->GetVstPlugIn(0).GetDisplayName(), "TVstPlugIn");
  // The callback's names lack the hcd prefix and start in lower case. editFile is not among the
  // defaults, so its answer can only come from the description.
  const char* answered[] = {"sendVstEvents", "receiveVstTimeInfo", "sizeWindow", "editFile",
                            "startStopProcess"};
  for (const char* text : answered)
    EXPECT_EQ(HostAudioMasterCallback(nullptr, audioMasterCanDo, 0, 0, const_cast<char*>(text), 0),
              1)
        << text;
  // The first two are defaults that the description leaves out, which shows that reading the set
  // replaces the old one and does not add to it.
  const char* refused[] = {"reportConnectionChanges", "acceptIOChanges", "supportShell"};
  for (const char* text : refused)
    EXPECT_EQ(HostAudioMasterCallback(nullptr, audioMasterCanDo, 0, 0, const_cast<char*>(text), 0),
              0)
        << text;
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::Tempo), 120.0);
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::SampleRate), 48000.0);
  // vtiNanosValid is 0x100 and vtiTempoValid is 0x400, together 0x500, so no other flag is set.
  EXPECT_EQ(host->VstTimeInfo().Record().flags, 0x500);
}

} // namespace
