/*
 * Sends numbered requests to HostAudioMasterCallback as a plug-in would, then checks the answer
 * and the events raised on the way. The fixture gives the host, its first slot and the recording
 * plug-in known values, and its handlers append a line of text to a journal, so a test can see
 * both what came back and which handler ran. Two tests walk the same request table, once for the
 * slot's own effect and once for an effect that no slot drives. The tests after them change one
 * setting or handler and ask again. The journal keeps growing within a test, so a test that
 * compares it for several requests clears it in between.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/rtl/fpu.h"

#ifndef _WIN32
#include "platform/os/headless/message_box.h"
#endif

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using Journal = std::vector<std::string>;

// A host with set answers whose slot has every event assigned to write into a journal.
class HostCallback : public THostTest {
protected:
  HostCallback() {
    Host->LatencyInput = 11;
    Host->LatencyOutput = 22;
    Host->NumAutomatableParameters = 7;
    Host->ParameterQuantization = 3;
    Host->VendorVersion = 5;
    Host->SetVstVersion(2400);
    // The fraction shows that the tempo is rounded before it is scaled: 120.4 becomes 120 and then
    // 1200000, where scaling first would give 1204000.
    Host->SetTempo(120.4f);
    Slot().ReplaceOrAccumulate = TReplaceOrAccumulate::roa2Accumulate;
    Slot().CurrentProcessLevel = TCurrentProcessLevel::cpl3Sequencer;
    Slot().AutomationState = TAutomationState::as4ReadWrite;
    Plugin.Answers[effIdentify] = 1234;
    // Only the first slot gets these handlers. A slot that a test adds later writes nothing until
    // the test assigns a handler to it.
    AssignEvents(Slot());
  }

  void AssignEvents(TVstPlugIn& slot) {
    // The handlers outlive this call, so each takes its own copy of the lambda; a reference to
    // this local would dangle. The copy still points to the fixture, whose journal it fills.
    auto note = [this](const std::string& entry) { Events.push_back(entry); };
    slot.OnAudioMasterAutomate = [note](vcl::TObject*, std::int32_t index, std::int32_t value) {
      note("Automate " + std::to_string(index) + " " + std::to_string(value));
    };
    slot.OnAudioMasterIdle = [note](vcl::TObject*) { note("Idle"); };
    slot.OnAudioMasterNeedIdle = [note](vcl::TObject*) { note("NeedIdle"); };
    slot.OnAudioMasterIOChanged = [note](vcl::TObject*) { note("IOChanged"); };
    slot.OnAudioMasterWantMidi = [note](vcl::TObject*) { note("WantMidi"); };
    slot.OnAudioMasterOfflineStart = [note](vcl::TObject*) { note("OfflineStart"); };
    slot.OnAudioMasterOfflineRead = [note](vcl::TObject*, TVstOfflineTask*) {
      note("OfflineRead");
    };
    slot.OnAudioMasterOfflineWrite = [note](vcl::TObject*, TVstOfflineTask*) {
      note("OfflineWrite");
    };
    slot.OnAudioMasterOfflineGetCurrentPass = [note](vcl::TObject*) { note("CurrentPass"); };
    slot.OnAudioMasterOfflineGetCurrentMetaPass = [note](vcl::TObject*) {
      note("CurrentMetaPass");
    };
    // The cast to int drops the decimals that std::to_string prints for a float, so 44100.0f is
    // journalled as "44100" and not as "44100.000000".
    slot.OnAudioMasterSetOutputSampleRate = [note](vcl::TObject*, float rate) {
      note("SetOutputSampleRate " + std::to_string(static_cast<int>(rate)));
    };
    slot.OnAudioMasterUpdateDisplay = [note](vcl::TObject*) { note("UpdateDisplay"); };
    slot.OnAudioMasterBeginEdit = [note](vcl::TObject*, std::int32_t index) {
      note("BeginEdit " + std::to_string(index));
    };
    slot.OnAudioMasterEndEdit = [note](vcl::TObject*, std::int32_t index) {
      note("EndEdit " + std::to_string(index));
    };
    // A result of false reaches the plug-in as the answer 1, as the table's row for request 4
    // expects. In that row the value 0 arrives as isInput true, which gives "PinConnected 1
    // input".
    slot.OnAudioMasterPinConnected = [note](vcl::TObject*, std::int32_t pin, bool isInput) {
      note("PinConnected " + std::to_string(pin) + (isInput ? " input" : " output"));
      return false;
    };
    // The result is handed back to the plug-in unchanged: the row for request 35 expects 99. The
    // pointer and the float are left out of the entry.
    slot.OnVendorSpecific = [note](std::int32_t opcode, std::int32_t index, std::int32_t value,
                                   void*, float) {
      note("VendorSpecific " + std::to_string(opcode) + " " + std::to_string(index) + " " +
           std::to_string(value));
      return 99;
    };
    // This handler reads through its pointer, so a request that reaches it must carry a real
    // TVstEvents.
    slot.OnProcessEvents = [note](vcl::TObject*, TVstEvents* events) {
      note("ProcessEvents " + std::to_string(events->numEvents));
    };
  }

  // Asks in the name of the effect that the first slot drives, so the callback finds that slot. A
  // test that wants another effect, or none, calls HostAudioMasterCallback itself.
  intptr_t Ask(std::int32_t opcode, std::int32_t index = 0, intptr_t value = 0, void* ptr = nullptr,
               float opt = 0) {
    return HostAudioMasterCallback(Plugin.Effect(), opcode, index, value, ptr, opt);
  }

  Journal Events;
};

// One row holds the arguments of a request and what is expected of it, and serves both table
// tests.
struct TRequestCase {
  std::int32_t opcode;
  std::int32_t index;
  intptr_t value;
  float opt;
  // True if the answer comes from the slot: an effect without one then gets 0. Request 30 has
  // false although it names an event, because its answer is the same either way and only the event
  // depends on the slot.
  bool needsSlot;
  intptr_t answer;
  const char* event; // what the slot's handler writes, if anything
};

// Every request of 0 to 48 but those answered with an address (7, 41) and those that open
// windows from their record (39, 45, 46), which have tests of their own.
const TRequestCase kRequests[] = {
    {0, 3, 7, 0.5f, true, 0, "Automate 3 7"},
    {1, 0, 0, 0, false, 2400, ""},
    {2, 0, 0, 0, true, 1234, ""},
    {3, 0, 0, 0, true, 0, "Idle"},
    {4, 1, 0, 0, true, 1, "PinConnected 1 input"},
    {6, 0, 0, 0, true, 0, "WantMidi"},
    {8, 0, 0, 0, true, 0, "ProcessEvents 0"},
    {9, 0, 0, 0, false, 0, ""},
    {10, 0, 44100, 0, false, 1200000, ""},
    {11, 0, 0, 0, false, 7, ""},
    {12, 0, -1, 0, false, 3, ""},
    {13, 0, 0, 0, true, 0, "IOChanged"},
    {14, 0, 0, 0, true, 0, "NeedIdle"},
    {15, 640, 480, 0, true, 0, ""},
    {16, 0, 0, 0, false, 44100, ""},
    {17, 0, 0, 0, false, 2048, ""},
    {18, 0, 0, 0, false, 11, ""},
    {19, 0, 0, 0, false, 22, ""},
    {20, 0, 0, 0, false, 0, ""},
    {21, 0, 0, 0, false, 0, ""},
    {22, 0, 0, 0, true, 2, ""},
    {23, 0, 0, 0, true, 3, ""},
    {24, 0, 0, 0, true, 4, ""},
    {25, 0, 0, 0, true, 0, "OfflineStart"},
    {26, 0, 0, 0, true, 0, "OfflineRead"},
    {27, 0, 0, 0, true, 0, "OfflineWrite"},
    {28, 0, 0, 0, true, 0, "CurrentPass"},
    {29, 0, 0, 0, true, 0, "CurrentMetaPass"},
    {30, 0, 0, 44100.0f, false, 0, "SetOutputSampleRate 44100"},
    {31, 0, 0, 0, false, 0, ""},
    {32, 0, 0, 0, false, 0, ""},
    {33, 0, 0, 0, false, 0, ""},
    {34, 0, 0, 0, false, 5, ""},
    {35, 1, 2, 0.5f, true, 99, "VendorSpecific 35 1 2"},
    {36, 0, 0, 0, false, 0, ""},
    {37, 0, 0, 0, false, 0, ""},
    {38, 0, 0, 0, false, 1, ""},
    {40, 0, 0, 0, false, 0, ""},
    {42, 0, 0, 0, true, 0, "UpdateDisplay"},
    {43, 4, 0, 0, true, 0, "BeginEdit 4"},
    {44, 4, 0, 0, true, 0, "EndEdit 4"},
    {47, 0, 0, 0, false, 0, ""},
    {48, 0, 0, 0, false, 0, ""},
};

TEST_F(HostCallback, AnswersEveryRequestOfTheAskingSlot) {
  for (const TRequestCase& r : kRequests) {
    // Without this the journal would still hold the entries of earlier rows and the comparison
    // below would fail.
    Events.clear();
    TVstEvents events{};
    char buffer[256] = {};
    // Request 8 needs an event list, since its handler reads numEvents; the zeroed one gives
    // "ProcessEvents 0". The other rows share a buffer with ample room for the requests that write
    // a text.
    void* ptr = r.opcode == audioMasterProcessEvents ? static_cast<void*>(&events) : buffer;
    EXPECT_EQ(Ask(r.opcode, r.index, r.value, ptr, r.opt), r.answer) << r.opcode;
    // An empty event text stands for an empty journal. Journal{r.event} would instead be a journal
    // with one empty entry, so that case is chosen apart.
    EXPECT_EQ(Events, *r.event ? Journal{r.event} : Journal{}) << r.opcode;
  }
}

TEST_F(HostCallback, AnswersOnlyTheHostsOwnRequestsForAnEffectThatNoSlotDrives) {
  TRecordingEffect stranger;
  for (const TRequestCase& r : kRequests) {
    Events.clear();
    char buffer[256] = {};
    // Request 8 can take the plain buffer here, because without a slot its handler does not run.
    EXPECT_EQ(HostAudioMasterCallback(stranger.Effect(), r.opcode, r.index, r.value, buffer, r.opt),
              r.needsSlot ? 0 : r.answer)
        << r.opcode;
    // This holds for request 30 too, which is carried out for any effect but has no slot whose
    // handler it could call.
    EXPECT_TRUE(Events.empty()) << r.opcode;
  }
  // Request 2 is the one at stake: for the slot's effect it returns the plug-in's own answer to
  // effIdentify, 1234.
  EXPECT_TRUE(Plugin.Calls.empty()) << "the current ID is not asked either";
}

// The first slot holds the recording plug-in's record and is passed over, so a null effect lands
// on the slot added here, which has none yet.
TEST_F(HostCallback, ANilEffectIsTheFirstSlotWithoutARecord) {
  TVstPlugIn& second = static_cast<TVstPlugIn&>(Host->VstPlugIns().Add());
  // The sender is the slot itself, at index 1, and not the host.
  second.OnAudioMasterUpdateDisplay = [this](vcl::TObject* Sender) {
    EXPECT_EQ(Sender, &Host->GetVstPlugIn(1));
    Events.push_back("second");
  };
  EXPECT_EQ(HostAudioMasterCallback(nullptr, audioMasterUpdateDisplay, 0, 0, nullptr, 0), 0);
  EXPECT_EQ(Events, Journal{"second"});
}

TEST_F(HostCallback, IdleAndNeedIdleMarkTheSlotAsWantingIdleCalls) {
  Ask(audioMasterIdle);
  EXPECT_TRUE(Slot().NeedIdle);
  // Reset so that the second check can only pass through the second request.
  Slot().NeedIdle = false;
  Ask(audioMasterNeedIdle);
  EXPECT_TRUE(Slot().NeedIdle);
  // While the host is not set to manage idle calls, the requests set the flag and raise the event
  // but send the plug-in nothing.
  EXPECT_TRUE(Plugin.Calls.empty()) << "idle calls are the application's business";
}

TEST_F(HostCallback, ManagesIdleCallsWhenTheHostIsSetToDoSo) {
  TRecordingEffect other;
  TVstPlugIn& second = static_cast<TVstPlugIn&>(Host->VstPlugIns().Add());
  second.Effect = other.Effect();
  // Both plug-ins answer effEditOpen with 1 and have their editors opened before the idle
  // requests, which lead to effEditIdle calls.
  for (TRecordingEffect* plugin : {&Plugin, &other}) plugin->Answers[effEditOpen] = 1;
  Slot().EditOpen(nullptr);
  second.EditOpen(nullptr);
  Host->ManageIdleAutomaticly = true;
  Ask(audioMasterIdle);
  // The asking plug-in is called once directly and once more in the round over all slots, 1 + 1 =
  // 2; the other one is reached by the round alone.
  EXPECT_EQ(Plugin.CountOf(effEditIdle), 2) << "the asking slot first, then with every slot";
  EXPECT_EQ(other.CountOf(effEditIdle), 1);
  Ask(audioMasterNeedIdle);
  // Unlike the editor's idle call, effIdle goes to the asking plug-in and to no other slot.
  EXPECT_EQ(Plugin.CountOf(effIdle), 1);
  EXPECT_EQ(other.CountOf(effIdle), 0);
}

TEST_F(HostCallback, ComparesCapabilityTextsExactly) {
  // Only these two capabilities are set, so "sendVstEvents" and "openFileSelector" get 0 below. A
  // different case, a trailing blank or 300 extra characters after a known name also count as no
  // match.
  Host->SetCanDos({THostCanDo::hcdSizeWindow, THostCanDo::hcdReceiveVstTimeInfo});
  const struct {
    std::string text;
    intptr_t answer;
  } cases[] = {{"sizeWindow", 1},       {"receiveVstTimeInfo", 1},
               {"SizeWindow", 0},       {"sendVstEvents", 0},
               {"openFileSelector", 0}, {"bypass", 0},
               {"sizeWindow ", 0},      {"sizeWindow" + std::string(300, 'x'), 0}};
  for (const auto& [text, answer] : cases)
    EXPECT_EQ(Ask(audioMasterCanDo, 0, 0, const_cast<char*>(text.c_str())), answer) << text;
  EXPECT_EQ(Ask(audioMasterCanDo), 0) << "no text";
}

TEST_F(HostCallback, RoundsTempoAndSampleRateHalfToEven) {
  // Ties go to the even neighbour: 120.5 becomes 120 and 121.5 becomes 122, each then multiplied
  // by 10000. These halves are exact in a float, so they are true ties.
  const struct {
    float tempo;
    intptr_t answer;
  } tempos[] = {{120.5f, 1200000}, {121.5f, 1220000}, {120.4f, 1200000}, {99.6f, 1000000}};
  for (const auto& [tempo, answer] : tempos) {
    Host->SetTempo(tempo);
    // The value 12345 has no influence: the answer follows from the host's tempo alone.
    EXPECT_EQ(Ask(audioMasterTempoAt, 0, 12345), answer) << tempo;
  }
  const struct {
    float rate;
    intptr_t answer;
  } rates[] = {{44100.5f, 44100}, {44101.5f, 44102}, {22050.25f, 22050}};
  for (const auto& [rate, answer] : rates) {
    HostSampleRate = rate;
    EXPECT_EQ(Ask(audioMasterGetSampleRate), answer) << rate;
  }
}

TEST_F(HostCallback, AnswersTheQuantizationOnlyForTheValueMinusOne) {
  // The value decides and not the index: -1 as the index gets 0, while -1 as the value gets the
  // quantization of 3.
  EXPECT_EQ(Ask(audioMasterGetParameterQuantization, -1, 0), 0);
  EXPECT_EQ(Ask(audioMasterGetParameterQuantization, 0, 5), 0);
  EXPECT_EQ(Ask(audioMasterGetParameterQuantization, 0, -1), 3);
}

TEST_F(HostCallback, TakesAnOutputSampleRateAlsoFromAnEffectNoSlotDrives) {
  TRecordingEffect stranger;
  HostAudioMasterCallback(stranger.Effect(), audioMasterSetOutputSampleRate, 0, 0, nullptr,
                          96000.0f);
  // The rate was set by one effect and is read back by another, so it belongs to the host as a
  // whole and not to a slot.
  EXPECT_EQ(Ask(audioMasterGetSampleRate), 96000);
  EXPECT_TRUE(Events.empty());
  for (const float rate :
       {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    // Here the slot's own plug-in asks, so an accepted rate would have written an entry. The empty
    // journal at the end shows that the handler is skipped as well.
    Ask(audioMasterSetOutputSampleRate, 0, 0, nullptr, rate);
    EXPECT_EQ(Ask(audioMasterGetSampleRate), 96000) << "a rate that is no number is ignored";
  }
  EXPECT_TRUE(Events.empty());
}

TEST_F(HostCallback, ResizesTheBuiltInEditorsFormUnlessThePlugInSizesItsOwn) {
  vcl::TCustomForm form(nullptr);
  EXPECT_EQ(Ask(audioMasterSizeWindow, 640, 480), 0) << "no built-in editor";
  Slot().SetEditForm(&form);
  Open();
  EXPECT_EQ(Ask(audioMasterSizeWindow, 640, 480), 1);
  EXPECT_EQ(form.ClientWidth, 640);
  EXPECT_EQ(form.ClientHeight, 480);
  // For these vendor texts the host declines with 0 and leaves the form alone, so its width stays
  // at the 640 of the request before.
  for (const char* vendor : {"Splash & dash Audio", "wusik.com"}) {
    Plugin.Texts[effGetVendorString] = vendor;
    Plugin.Answers[effGetVendorString] = 1;
    EXPECT_EQ(Ask(audioMasterSizeWindow, 300, 200), 0) << vendor;
    EXPECT_EQ(form.ClientWidth, 640) << vendor;
  }
}

TEST_F(HostCallback, CopiesAtMostSixtyThreeCharactersOfTheVendorAndProductTexts) {
  Host->VendorString = std::string(70, 'v');
  Host->ProductString = "Brovane";
  // One byte more than the 64 that 63 characters and their zero take up. The '#' in the last byte
  // must survive, which shows that nothing is written past the limit.
  char buffer[65];
  std::memset(buffer, '#', sizeof buffer);
  EXPECT_EQ(Ask(audioMasterGetVendorString, 0, 0, buffer), 0);
  EXPECT_EQ(std::string(buffer), std::string(63, 'v'));
  EXPECT_EQ(buffer[64], '#');
  Ask(audioMasterGetProductString, 0, 0, buffer);
  EXPECT_EQ(std::string(buffer), "Brovane");
  EXPECT_EQ(Ask(audioMasterGetVendorString), 0) << "no buffer";
}

TEST_F(HostCallback, HandsOutTheAddressesOfTheTimeInformationAndThePlugInFolder) {
  Host->VstTimeInfo().Set(TTimeInfoDouble::SamplePos, 64.0);
  const auto* info = reinterpret_cast<const TVstTimeInfo*>(Ask(audioMasterGetTime, 0, 0xFFFF));
  // The plug-in gets the address of the host's own record and not of a copy.
  EXPECT_EQ(info, &Host->VstTimeInfo().Record());
  EXPECT_EQ(info->samplePos, 64.0);
  Host->PlugInDir = "C:\\Plugins";
  EXPECT_STREQ(reinterpret_cast<const char*>(Ask(audioMasterGetDirectory)), "C:\\Plugins");
  Host->PlugInDir.clear();
  // With no folder set the answer still points to an empty text; a null pointer would fail this
  // comparison.
  EXPECT_STREQ(reinterpret_cast<const char*>(Ask(audioMasterGetDirectory)), "");
}

TEST_F(HostCallback, TheNewestHostAnswers) {
  const vcl::TOwnedPtr<TVstHost> newer(vcl::Create<TVstHost>(nullptr));
  newer->LatencyInput = 99;
  // A null effect and a request that needs no slot: the new host answers with its own version, as
  // nothing was set on it here.
  EXPECT_EQ(HostAudioMasterCallback(nullptr, audioMasterVersion, 0, 0, nullptr, 0), 2400);
  EXPECT_EQ(Ask(audioMasterGetInputLatency), 99);
  // The plug-in sits in a slot of the older host, so for the newer one it is an effect that no
  // slot drives and gets 0.
  EXPECT_EQ(Ask(audioMasterAutomate, 1, 1), 0);
  EXPECT_TRUE(Events.empty()) << "the older host's slots are not served";
}

TEST_F(HostCallback, AnswersZeroWhenAHandlerRaisesAndKeepsWhatWasDone) {
  // The two handlers throw different exception types, and neither may pass through the callback
  // into the plug-in.
  Slot().OnAudioMasterIdle = [](vcl::TObject*) { throw rtl::Exception("the handler fails"); };
  Slot().OnAudioMasterPinConnected = [](vcl::TObject*, std::int32_t, bool) -> bool {
    throw std::runtime_error("the handler fails");
  };
  EXPECT_EQ(Ask(audioMasterIdle), 0);
  // The flag is set before the handler runs, so it survives the failure.
  EXPECT_TRUE(Slot().NeedIdle);
  // The 0 comes from the failure: a handler that returns false would give 1.
  EXPECT_EQ(Ask(audioMasterPinConnected, 0, 1), 0);
}

TEST_F(HostCallback, LoadsTheFpuControlWordAndLeavesItLoaded) {
  const std::uint16_t word = 0x037F;
  // Loads another control word first, so that the callback has something to replace.
  asm volatile("fldcw %0" : : "m"(word));
  Ask(audioMasterVersion);
  // Bit 6 of the x87 control word is reserved and can read back as set whatever was loaded, so it
  // is left out of the comparison.
  EXPECT_EQ(rtl::FpuControlWord() & ~0x40, rtl::kFpuControlWord);
}

TEST_F(HostCallback, WarnsOfRequestFiveAndOfEveryRequestOutsideTheList) {
  // Request 5 lies inside the range but is warned of all the same; 49 and -1 are the first numbers
  // beyond either end. The text lists opcode, index, value and float, the last with up to 15
  // significant digits, so 0.1f shows as 0.100000001490116.
  const struct {
    std::int32_t opcode;
    std::int32_t index;
    intptr_t value;
    float opt;
    const char* text;
  } cases[] = {{5, 1, -2, 0.5f, "Check: 5 - 1 - -2 - 0.5"},
               {49, 0, 0, 0, "Check: 49 - 0 - 0 - 0"},
               {-1, 0, 0, 0, "Check: -1 - 0 - 0 - 0"},
               {77, 0, 3, 0.1f, "Check: 77 - 0 - 3 - 0.100000001490116"}};
  for (const auto& c : cases) {
    EXPECT_EQ(Ask(c.opcode, c.index, c.value, nullptr, c.opt), 0) << c.text;
#ifndef _WIN32
    // Taking the boxes also empties the list, so each pass sees only the box of its own request.
    EXPECT_EQ(os::headless::TakeMessageBoxes(),
              (std::vector<os::headless::ShownMessageBox>{
                  {c.text, "Warning", os::MessageBoxIcon::Warning}}));
#endif
  }
  EXPECT_TRUE(Events.empty());
}

#ifndef _WIN32
TEST_F(HostCallback, TellsTheUserThatItChainsNoPlugIns) {
  EXPECT_EQ(Ask(audioMasterGetPreviousPlug), 0);
  // Taken before the next request, so that the last check sees only what that one adds, which is
  // nothing.
  const auto shown = os::headless::TakeMessageBoxes();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].icon, os::MessageBoxIcon::Information);
  EXPECT_EQ(Ask(audioMasterGetNextPlug), 0);
  EXPECT_TRUE(os::headless::TakeMessageBoxes().empty());
}
#endif

} // namespace
