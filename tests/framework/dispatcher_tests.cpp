/*
 * Checks the module's answers to host requests, sent through the AEffect record in the way a host
 * sends them. The kOpcodes table gives each opcode its expected answer on a newly built
 * TTestEffect, and kEvents repeats the opcodes whose answer changes once an event handler is
 * assigned. The later tests look at what an answer alone does not show: arguments passed to
 * handlers, text written to buffers, the editor's rectangle and form, and exceptions. Most tests
 * build their own effect, so state left by one request does not reach another test.
 */
#include "fixtures/TestEffect.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// A host's buffer or record, zeroed, large enough for every request.
struct alignas(8) THostBuffer {
  // Aligned to eight bytes because the same storage is passed both as text and as a record such as
  // TVstAudioFile.
  char bytes[256] = {};
  // The text must fit in 255 characters and its terminator, as strcpy does not check the length.
  explicit THostBuffer(const char* text = "") { std::strcpy(bytes, text); }
};

// One request with its expected answer. Fields left out of a table row send zeros and a nil ptr.
struct TOpcodeCase {
  std::int32_t opcode;
  intptr_t answer;
  std::int32_t index = 0;
  intptr_t value = 0;
  // An empty text still supplies a zeroed buffer, which is different from nil: opcodes that need a
  // ptr can then be answered.
  const char* text = nullptr; // with a text, ptr is a buffer holding it; else nil
  float opt = 0;
};

// Every opcode as the test module answers it after construction: 3 programs, 3 parameters,
// CanDos {plugAsChannelInsert, 2in2out}, no editor flag, KeysRequired False.
const TOpcodeCase kOpcodes[] = {
    {effOpen, 0},
    {effClose, 1},
    {effSetProgram, 0, 0, 1},
    {effGetProgram, 0},
    {effSetProgramName, 0, 0, 0, "Renamed"},
    {effGetProgramName, 0, 0, 0, ""},
    {effGetParamLabel, 0, 0, 0, ""},
    {effGetParamDisplay, 0, 0, 0, ""},
    {effGetParamName, 0, 0, 0, ""},
    {effGetVu, 0},
    {effSetSampleRate, 1, 0, 0, nullptr, 48000},
    {effSetBlockSize, 0, 0, 512},
    {effMainsChanged, 0, 0, 1},
    {effEditGetRect, 0, 0, 0, ""},
    {effEditOpen, 0, 0, 0, ""},
    {effEditClose, 0},
    {effEditDraw, 0, 0, 0, ""},
    {effEditMouse, 0, 1, 2},
    {effEditKey, 0, 'a'},
    {effEditIdle, 0},
    {effEditTop, 0},
    {effEditSleep, 0},
    {effIdentify, PackFourChars('N', 'v', 'E', 'f')},
    {effGetChunk, 0, 0, 0, ""},
    {effSetChunk, 0, 0, 4, "abcd"},
    {effProcessEvents, 1, 0, 0, ""},
    {effCanBeAutomated, 1, TTestVSTModule::kGain},
    {effString2Parameter, 1, TTestVSTModule::kGain, 0, "9"},
    {effGetNumProgramCategories, 1},
    {effGetProgramNameIndexed, 1, 1, 0, ""},
    {effCopyProgram, 0, 1},
    {effConnectInput, 1, 0, 1},
    {effConnectOutput, 1, 1, 0},
    {effGetInputProperties, 1, 0, 0, ""},
    {effGetOutputProperties, 1, 1, 0, ""},
    {effGetPlugCategory, 1}, // cgEffect
    {effGetCurrentPosition, 0},
    {effGetDestinationBuffer, 0},
    {effOfflineNotify, 0, 1, 2, ""},
    {effOfflinePrepare, 0, 0, 2, ""},
    {effOfflineRun, 0, 0, 2, ""},
    {effProcessVarIo, 0, 0, 0, ""},
    {effSetSpeakerArrangement, 0, 0, 0, ""},
    {effSetBlockSizeAndSampleRate, 1, 0, 512, nullptr, 48000},
    {effSetBypass, 0, 0, 1},
    {effGetEffectName, 1, 0, 0, ""},
    {effGetErrorText, 0, 0, 0, ""},
    {effGetVendorString, 1, 0, 0, ""},
    {effGetProductString, 1, 0, 0, ""},
    {effGetVendorVersion, 66051},
    {effVendorSpecific, 0, 1, 2, "", 0.5f},
    {effCanDo, 1, 0, 0, "2in2out"},
    {effGetTailSize, 0},
    {effIdle, 0},
    {effGetIcon, 0},
    {effSetViewPosition, 0, 10, 20},
    {effGetParameterProperties, 0, 0, 0, ""},
    {effKeysRequired, 1},
    {effGetVstVersion, 2400},
    {effEditKeyDown, -1, 'a', 0},
    {effEditKeyUp, -1, 'a', 0},
    {effSetEditKnobMode, 0, 0, 2},
    {effGetMidiProgramName, 0, 0, 0, ""},
    {effGetCurrentMidiProgram, -1, 0, 0, ""},
    {effGetMidiProgramCategory, 0, 0, 0, ""},
    {effHasMidiProgramsChanged, 0},
    {effGetMidiKeyName, 0, 0, 0, ""},
    {effBeginSetProgram, 0},
    {effEndSetProgram, 0},
    {effGetSpeakerArrangement, 0, 0, 0, ""},
    {effShellGetNextPlugin, 0, 0, 0, ""},
    {effStartProcess, 0},
    {effStopProcess, 0},
    {effSetTotalSampleToProcess, 4410, 0, 4410},
    {effSetPanLaw, 0, 0, 1, nullptr, 0.5f},
    {effBeginLoadBank, -1, 0, 0, ""}, // pluginUniqueID 0 is not the module's
    {effBeginLoadProgram, -1, 0, 0, ""},
    {kDispatcherOpcodeCount, 0},
    {-1, 0},
    {1000, 0, 1, 1, ""},
};

intptr_t Send(TTestEffect& effect, const TOpcodeCase& c) {
  // The buffer lasts only for this request, so these cases check the answer and not what was
  // written.
  THostBuffer buffer(c.text ? c.text : "");
  // Closing goes through the fixture's Close instead of a plain Dispatch, because the effect also
  // closes itself at the end of its life.
  if (c.opcode == effClose) return effect.Close();
  return effect.Dispatch(c.opcode, c.index, c.value, c.text ? buffer.bytes : nullptr, c.opt);
}

TEST(Dispatcher, EveryOpcodeAnswersThroughTheEffectRecord) {
  std::set<std::int32_t> covered;
  for (const TOpcodeCase& c : kOpcodes) {
    std::vector<std::int32_t> seen; // outlives the effect, which closes last
    // A new effect for each case keeps the answers independent of the table's order: the program
    // chosen by effSetProgram, for example, is gone before effGetProgram is asked.
    TTestEffect effect;
    effect.Module().OnDispatcher = [&](vcl::TObject*, std::int32_t opcode) {
      seen.push_back(opcode);
    };
    EXPECT_EQ(Send(effect, c), c.answer) << "opcode " << c.opcode;
    // OnDispatcher must see exactly one opcode for each request. That includes -1, 1000 and
    // kDispatcherOpcodeCount, which lie outside the table's range and answer 0.
    EXPECT_EQ(seen, std::vector<std::int32_t>{c.opcode}) << "opcode " << c.opcode;
    covered.insert(c.opcode);
  }
  // A new opcode below kDispatcherOpcodeCount makes the test fail until it gets a row in kOpcodes.
  for (std::int32_t opcode = 0; opcode < kDispatcherOpcodeCount; ++opcode)
    EXPECT_TRUE(covered.count(opcode)) << "no case for opcode " << opcode;
}

// Opcodes whose answer is 1 exactly when their event is assigned, with the event installed.
struct TEventCase {
  std::int32_t opcode;
  // Assigns a handler that adds one to fired. The handler keeps a reference to the counter, so the
  // counter must exist as long as requests can arrive.
  std::function<void(TCustomVSTModule& module, int& fired)> install;
};

const TEventCase kEvents[] = {
    {effOfflineNotify,
     [](auto& m, int& n) { m.OnOfflineNotify = [&n](auto*, auto&, auto, auto) { ++n; }; }},
    {effOfflinePrepare,
     [](auto& m, int& n) { m.OnOfflinePrepare = [&n](auto*, auto&, auto) { ++n; }; }},
    {effOfflineRun, [](auto& m, int& n) { m.OnOfflineRun = [&n](auto*, auto&, auto) { ++n; }; }},
    {effProcessVarIo, [](auto& m, int& n) { m.OnProcessVarIO = [&n](auto*, auto&) { ++n; }; }},
    {effSetBypass, [](auto& m, int& n) { m.OnSoftBypass = [&n](auto*, bool) { ++n; }; }},
    {effSetEditKnobMode,
     [](auto& m, int& n) { m.OnEditorKnobMode = [&n](auto*, std::int32_t) { ++n; }; }},
    {effBeginSetProgram, [](auto& m, int& n) { m.OnBeginSetProgram = [&n](auto*) { ++n; }; }},
    {effEndSetProgram, [](auto& m, int& n) { m.OnEndSetProgram = [&n](auto*) { ++n; }; }},
    {effStartProcess, [](auto& m, int& n) { m.OnStartProcess = [&n](auto*) { ++n; }; }},
    {effStopProcess, [](auto& m, int& n) { m.OnStopProcess = [&n](auto*) { ++n; }; }},
    {effSetPanLaw, [](auto& m, int& n) { m.OnSetPanLaw = [&n](auto*, auto&, auto&) { ++n; }; }},
};

// The same opcodes answer 0 in kOpcodes, where no handler is assigned. One set of arguments serves
// them all, and the count proves that the handler ran once instead of the answer merely being 1.
TEST(Dispatcher, EventAnswersAreOneWhenTheEventIsAssigned) {
  for (const TEventCase& e : kEvents) {
    TTestEffect effect;
    int fired = 0;
    e.install(effect.Module(), fired);
    THostBuffer buffer;
    EXPECT_EQ(effect.Dispatch(e.opcode, 0, 1, buffer.bytes, 0.5f), 1) << "opcode " << e.opcode;
    EXPECT_EQ(fired, 1) << "opcode " << e.opcode;
    // A host's nil record reaches no handler.
    if (e.opcode >= effOfflineNotify && e.opcode <= effProcessVarIo) {
      EXPECT_EQ(effect.Dispatch(e.opcode, 0, 1, nullptr), 0);
      EXPECT_EQ(fired, 1);
    }
  }
}

// For effOfflineNotify, index becomes the start flag, value the count and ptr the record itself,
// not a copy.
TEST(Dispatcher, EventsReceiveTheRequestsArguments) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  THostBuffer record;
  module.OnOfflineNotify = [&](vcl::TObject* sender, TVstAudioFile& file, std::int32_t count,
                               bool start) {
    EXPECT_EQ(sender, &module);
    EXPECT_EQ(static_cast<void*>(&file), record.bytes);
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(start);
  };
  EXPECT_EQ(effect.Dispatch(effOfflineNotify, 1, 3, record.bytes), 1);

  std::vector<std::string> connections;
  module.OnInConnected = [&](vcl::TObject*, std::int32_t index, bool state) {
    connections.push_back("in " + std::to_string(index) + (state ? " on" : " off"));
  };
  module.OnOutConnected = [&](vcl::TObject*, std::int32_t index, bool state) {
    connections.push_back("out " + std::to_string(index) + (state ? " on" : " off"));
  };
  // Any nonzero value connects: 5 arrives as true.
  EXPECT_EQ(effect.Dispatch(effConnectInput, 1, 5), 1);
  EXPECT_EQ(effect.Dispatch(effConnectOutput, 0, 0), 1);
  EXPECT_EQ(connections, (std::vector<std::string>{"in 1 on", "out 0 off"}));

  module.OnVendorSpecific = [&](vcl::TObject*, std::int32_t lArg1, std::int32_t lArg2, void* ptrArg,
                                float floatArg) -> std::int32_t {
    EXPECT_EQ(ptrArg, record.bytes);
    EXPECT_EQ(floatArg, 0.25f);
    return lArg1 * 100 + lArg2;
  };
  // The handler's own result is the answer, 7 * 100 + 3 = 703, unlike the events that answer a
  // plain 1.
  EXPECT_EQ(effect.Dispatch(effVendorSpecific, 7, 3, record.bytes, 0.25f), 703);

  // The handler's changes do not travel back.
  module.OnSetPanLaw = [](vcl::TObject*, std::int32_t& type, float& value) {
    EXPECT_EQ(type, 2);
    EXPECT_EQ(value, 0.75f);
    type = 9;
    value = 9;
  };
  // The opcode's value arrives as type and opt as value. Both are references in the handler, but
  // it works on copies of the request's arguments.
  EXPECT_EQ(effect.Dispatch(effSetPanLaw, 0, 2, nullptr, 0.75f), 1);

  bool bypassed = false;
  module.OnSoftBypass = [&](vcl::TObject*, bool onOff) { bypassed = onOff; };
  effect.Dispatch(effSetBypass, 0, 1);
  EXPECT_TRUE(bypassed);
}

// Program 0 is current and there are three, so 0 is no change, 3 is one past the end and -1 lies
// below the range. INTPTR_MAX would become -1 if cut to 32 bits on a 64-bit build, which must not
// select a program either. The answer is 0 in every case, so effGetProgram has to show what
// happened.
TEST(Dispatcher, SetProgramOnlyChangesToAnotherExistingProgram) {
  TTestEffect effect;
  for (intptr_t value : {intptr_t{0}, intptr_t{3}, intptr_t{-1}, INTPTR_MAX}) {
    EXPECT_EQ(effect.Dispatch(effSetProgram, 0, value), 0);
    EXPECT_EQ(effect.Dispatch(effGetProgram), 0);
  }
  EXPECT_TRUE(effect.Journal.empty()); // no program-change events
  EXPECT_EQ(effect.Dispatch(effSetProgram, 0, 2), 0);
  EXPECT_EQ(effect.Dispatch(effGetProgram), 2);
  // The first event carries 0, the program being left, although the current one is now 2.
  EXPECT_EQ(effect.Journal.front(), "BeforeProgramChange 0");
}

TEST(Dispatcher, ProgramNamesAreCutToAProgramsLimit) {
  TTestEffect effect;
  const std::string longName(60, 'n');
  EXPECT_EQ(effect.Dispatch(effSetProgramName, 0, 0, const_cast<char*>(longName.c_str())), 0);
  THostBuffer buffer("stale text that must go");
  // Bytes 60 to 69 are filled so that a copy of all 60 characters without a terminator would run
  // into them and show in the comparison.
  std::memset(buffer.bytes + 60, 'x', 10);
  effect.Dispatch(effGetProgramName, 0, 0, buffer.bytes);
  // The name set with 60 characters comes back with 50, followed by a terminator.
  EXPECT_EQ(std::string(buffer.bytes), std::string(50, 'n'));

  THostBuffer indexed;
  EXPECT_EQ(effect.Dispatch(effGetProgramNameIndexed, 2, 0, indexed.bytes), 1);
  EXPECT_STREQ(indexed.bytes, "Mix: The 60's");
  // One below the first and one past the last of the three programs are refused, and the host's
  // buffer keeps its text.
  for (std::int32_t index : {-1, 3}) {
    THostBuffer untouched("keep");
    EXPECT_EQ(effect.Dispatch(effGetProgramNameIndexed, index, 0, untouched.bytes), 0);
    EXPECT_STREQ(untouched.bytes, "keep");
  }
  EXPECT_EQ(effect.Dispatch(effGetProgramNameIndexed, 0, 0, nullptr), 0);
}

// With no programs the name request still empties the host's buffer, so old text is not taken for
// a name. The current program is -1, and setting a name answers 0 without touching any program.
TEST(Dispatcher, AModuleWithoutProgramsNamesNone) {
  vcl::TOwnedPtr<TCustomVSTModule> module(vcl::Create<TCustomVSTModule>(nullptr));
  AEffect* record = module->GetEffect();
  THostBuffer buffer("old");
  EXPECT_EQ(record->dispatcher(record, effGetProgramName, 0, 0, buffer.bytes, 0), 0);
  EXPECT_STREQ(buffer.bytes, "");
  EXPECT_EQ(record->dispatcher(record, effSetProgramName, 0, 0, buffer.bytes, 0), 0);
  EXPECT_EQ(record->dispatcher(record, effGetProgram, 0, 0, nullptr, 0), -1);
}

TEST(Dispatcher, EditorRectangleIsTheModulesOwn) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  ERect* rect = nullptr;
  // Without a form the answer is 0, yet the pointer is still set, so a host that ignores the
  // answer reads a rectangle at the module's own address.
  EXPECT_EQ(effect.Dispatch(effEditGetRect, 0, 0, &rect), 0);
  ASSERT_EQ(rect, &module.EditorRect());
  EXPECT_EQ(rect->top, 0);
  EXPECT_EQ(rect->left, 0);

  vcl::TOwnedPtr<vcl::TCustomForm> form(vcl::Create<vcl::TCustomForm>(nullptr));
  form->ClientWidth = 653;
  form->ClientHeight = 262;
  module.SetEditorForm(std::move(form));
  // Reset so that the next check proves the second request sets the pointer again.
  rect = nullptr;
  EXPECT_EQ(effect.Dispatch(effEditGetRect, 0, 0, &rect), 1);
  ASSERT_EQ(rect, &module.EditorRect());
  // Top and left are 0, so bottom equals the form's height 262 and right its width 653.
  EXPECT_EQ(rect->bottom, 262);
  EXPECT_EQ(rect->right, 653);
  EXPECT_EQ(effect.Dispatch(effEditGetRect, 0, 0, nullptr), 0);
}

TEST(Dispatcher, EditorOpcodesNeedTheEditorFlag) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  // The form is handed over to the module, which owns it from here on.
  module.SetEditorForm(vcl::TOwnedPtr<vcl::TCustomForm>(vcl::Create<vcl::TCustomForm>(nullptr)));
  EXPECT_EQ(effect.Dispatch(effEditOpen), 0);
  EXPECT_EQ(effect.Dispatch(effEditClose), 0);
  EXPECT_NE(module.EditorForm(), nullptr); // without the flag close does nothing

  module.SetFlags({TEffFlag::effFlagsHasEditor});
  EXPECT_EQ(effect.Dispatch(effEditOpen), 0); // no form to place yet
  EXPECT_EQ(effect.Dispatch(effEditIdle), 0);
  EXPECT_EQ(effect.Dispatch(effEditClose), 0);
  // With the flag set, closing the editor also gives up the form, so EditorForm is nil afterwards.
  EXPECT_EQ(module.EditorForm(), nullptr);
}

// The level is multiplied by 32767 and rounded: 0.5 gives 16383.5 and so 16384, and -0.25 gives
// -8191.75 and so -8192. Levels above 1 are not limited, since 1.5 answers 49150.
TEST(Dispatcher, VuIsScaledToSixteenBitsWithHalvesToEven) {
  const struct {
    float vu;
    intptr_t answer;
  } cases[] = {{0.5f, 16384},
               {1.0f, 32767},
               {0, 0},
               {-0.25f, -8192},
               {1.5f, 49150}}; // 49150.5: away from zero would give 49151
  TTestEffect effect;
  for (const auto& c : cases) {
    effect.Module().OnGetVU = [&](float& vu) {
      // The handler receives 0 each time, so a level from an earlier request is not carried over.
      EXPECT_EQ(vu, 0);
      vu = c.vu;
    };
    EXPECT_EQ(effect.Dispatch(effGetVu), c.answer) << c.vu;
  }
}

// Unlike the opcodes in kEvents, these two answer 0 even when their handlers run, so only the
// collected text shows that they did.
TEST(Dispatcher, EditTopAndSleepFireTheirEvents) {
  TTestEffect effect;
  std::string fired;
  effect.Module().OnEditTop = [&](vcl::TObject*) { fired += "top "; };
  effect.Module().OnEditSleep = [&](vcl::TObject*) { fired += "sleep"; };
  EXPECT_EQ(effect.Dispatch(effEditTop), 0);
  EXPECT_EQ(effect.Dispatch(effEditSleep), 0);
  EXPECT_EQ(fired, "top sleep");
}

// The opcode answers 1 when the module does not need keys and 0 when it does.
TEST(Dispatcher, KeysRequiredAnswersTheOpposite) {
  TTestEffect effect;
  EXPECT_EQ(effect.Dispatch(effKeysRequired), 1);
  effect.Module().SetKeysRequired(true);
  EXPECT_EQ(effect.Dispatch(effKeysRequired), 0);
}

TEST(Dispatcher, AFailingHandlerPassesThroughTheDispatcher) {
  TTestEffect effect;
  effect.Module().OnStartProcess = [](vcl::TObject*) { throw rtl::Exception("refused"); };
  EXPECT_THROW(effect.Module().Dispatcher(effStartProcess, 0, 0, nullptr, 0), rtl::Exception);
  // The record's entry point answers 0 for it.
  EXPECT_EQ(effect.Dispatch(effStartProcess), 0);
}

} // namespace
