/*
 * Checks what the slot's dispatcher wrappers send to a plug-in and what they make of its answers.
 * A table describes the wrappers, and three tests run through it: with the slot on, with the slot
 * off but a record attached, and with no record. The recording effect keeps the calls it gets, so
 * it is cleared before each wrapper whose call is examined. The remaining tests set answers, texts
 * or an exception for single opcodes and look at the special rules for strings, the editor and
 * idling.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/rtl/fpu.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Opcodes = std::vector<std::int32_t>;

// An address that belongs to no real window. The tests only pass it on and compare it.
void* const kWindow = reinterpret_cast<void*>(0x4711);
// Nine bytes, to match the value 9 expected from the SetChunk case.
char chunkData[9];

// One wrapper: what it sends, and whether only to a slot that is switched on.
struct TWrapperCase {
  const char* name;
  std::function<intptr_t(TVstPlugIn&)> call;
  // The expected opcode, index, value and opt are compared one by one with the recorded call.
  std::int32_t opcode;
  std::int32_t index;
  intptr_t value;
  float opt;
  bool onlyWhenOn;
  intptr_t answerWhenOff; // for those sent only when on
  // Stays empty for wrappers that hand no text to the plug-in.
  const char* text = "";
};

// Turns a text result into a number, so that the wrappers share one signature. An empty text
// counts 0, which is the answer listed for a slot that is off.
intptr_t Length(const std::string& text) {
  return static_cast<intptr_t>(text.size());
}

const std::vector<TWrapperCase>& Wrappers() {
  static const std::vector<TWrapperCase> cases{
      {"SetProgramNr",
       [](TVstPlugIn& s) {
         s.SetProgramNr(3);
         return intptr_t{0};
       },
       effSetProgram, 0, 3, 0, true, 0},
      {"GetProgramNr", [](TVstPlugIn& s) -> intptr_t { return s.GetProgramNr(); }, effGetProgram, 0,
       0, 0, true, -1},
      {"SetProgramName",
       [](TVstPlugIn& s) {
         s.SetProgramName("Bright");
         return intptr_t{0};
       },
       effSetProgramName, 0, 0, 0, true, 0, "Bright"},
      {"GetProgramName", [](TVstPlugIn& s) { return Length(s.GetProgramName()); },
       effGetProgramName, 0, 0, 0, true, 0},
      {"GetParamLabel", [](TVstPlugIn& s) { return Length(s.GetParamLabel(2)); }, effGetParamLabel,
       2, 0, 0, true, 0},
      {"GetParamDisplay", [](TVstPlugIn& s) { return Length(s.GetParamDisplay(2)); },
       effGetParamDisplay, 2, 0, 0, true, 0},
      {"GetParamName", [](TVstPlugIn& s) { return Length(s.GetParamName(2)); }, effGetParamName, 2,
       0, 0, true, 0},
      {"SetSampleRate", [](TVstPlugIn& s) { return s.SetSampleRate(48000.5); }, effSetSampleRate, 0,
       0, 48000.5f, false, 0},
      {"SetBlockSize", [](TVstPlugIn& s) { return s.SetBlockSize(256); }, effSetBlockSize, 0, 256,
       0, false, 0},
      {"MainsChanged", [](TVstPlugIn& s) { return s.MainsChanged(false); }, effMainsChanged, 0, 0,
       0, false, 0},
      {"EditGetRect",
       [](TVstPlugIn& s) {
         // Starts at zero, so a rectangle that was not filled in answers 0, as the table expects
         // when the slot is off.
         ERect rect{};
         s.EditGetRect(rect);
         return intptr_t{rect.right};
       },
       effEditGetRect, 0, 0, 0, true, 0},
      {"EditOpen",
       [](TVstPlugIn& s) {
         // The case has no field for the window pointer; the editor test further down checks that
         // it arrives.
         s.EditOpen(kWindow);
         return intptr_t{0};
       },
       effEditOpen, 0, 0, 0, false, 0},
      {"Identify", [](TVstPlugIn& s) { return s.Identify(); }, effIdentify, 0, 0, 0, false, 0},
      {"GetChunk",
       [](TVstPlugIn& s) {
         void* data = nullptr;
         // The flag travels as the index: true gives index 1 here, while false gives 0 in the
         // SetChunk case.
         return s.GetChunk(data, true);
       },
       effGetChunk, 1, 0, 0, false, 0},
      {"SetChunk", [](TVstPlugIn& s) { return s.SetChunk(chunkData, 9, false); }, effSetChunk, 0, 9,
       0, false, 0},
      {"GetPlugCategory", [](TVstPlugIn& s) { return s.GetPlugCategory(); }, effGetPlugCategory, 0,
       0, 0, true, -1},
      {"SetBlockSizeAndSampleRate",
       [](TVstPlugIn& s) { return s.SetBlockSizeAndSampleRate(1024, 22050.0f); },
       effSetBlockSizeAndSampleRate, 0, 1024, 22050.0f, false, 0},
      {"SetBypass", [](TVstPlugIn& s) { return s.SetBypass(true); }, effSetBypass, 0, 1, 0, false,
       0},
      {"GetVendorString", [](TVstPlugIn& s) { return Length(s.GetVendorString()); },
       effGetVendorString, 0, 0, 0, true, 0},
      {"GetProductString", [](TVstPlugIn& s) { return Length(s.GetProductString()); },
       effGetProductString, 0, 0, 0, true, 0},
      {"GetVendorVersion", [](TVstPlugIn& s) { return s.GetVendorVersion(); }, effGetVendorVersion,
       0, 0, 0, true, -1},
      {"CanDo", [](TVstPlugIn& s) { return s.CanDo("receiveVstEvents"); }, effCanDo, 0, 0, 0, false,
       0, "receiveVstEvents"},
      {"GetVstVersion", [](TVstPlugIn& s) { return s.GetVstVersion(); }, effGetVstVersion, 0, 0, 0,
       true, -1},
      {"GetNextShellPlugin",
       [](TVstPlugIn& s) {
         std::string name;
         return s.GetNextShellPlugin(name);
       },
       effShellGetNextPlugin, 0, 0, 0, true, 0},
  };
  return cases;
}

void ExpectSent(const TRecordingEffect& plugin, const TWrapperCase& c) {
  // Comparing the whole list first proves that exactly one call was made, so the access to
  // Calls[0] below is valid. A failure leaves only this helper, and the calling test goes on with
  // its next case.
  ASSERT_EQ(plugin.Opcodes(), Opcodes{c.opcode}) << c.name;
  const TEffectCall& call = plugin.Calls[0];
  EXPECT_EQ(call.index, c.index) << c.name;
  EXPECT_EQ(call.value, c.value) << c.name;
  EXPECT_EQ(call.opt, c.opt) << c.name;
  EXPECT_EQ(call.text, c.text) << c.name;
}

using DispatchWrappers = THostTest;

TEST_F(DispatchWrappers, SendTheirOpcodeWithTheirArgumentsUnderTheFpuControlWord) {
  Open();
  for (const TWrapperCase& c : Wrappers()) {
    Plugin.Clear();
    // Loads a different control word before each call, so that the wrapper has to load the host's
    // word itself.
    rtl::LoadFpuControlWord(0x037F);
    c.call(Slot());
    ExpectSent(Plugin, c);
    EXPECT_EQ(Plugin.Calls.at(0).fpuControlWord, rtl::kFpuControlWord) << c.name;
    // Bit 0x40 is masked out of the word read back, so its state does not matter. The host's word
    // stays loaded after the call and is not put back.
    EXPECT_EQ(rtl::FpuControlWord() & ~0x40, rtl::kFpuControlWord) << c.name << ": left loaded";
  }
}

TEST_F(DispatchWrappers, AskAnAttachedRecordThatIsOffOnlyWhatNeedsNoOpenPlugIn) {
  // Open is not called here: the record is attached, but the slot is still off.
  for (const TWrapperCase& c : Wrappers()) {
    Plugin.Clear();
    const intptr_t answer = c.call(Slot());
    if (c.onlyWhenOn) {
      EXPECT_TRUE(Plugin.Calls.empty()) << c.name;
      EXPECT_EQ(answer, c.answerWhenOff) << c.name;
    } else {
      ExpectSent(Plugin, c);
    }
  }
}

TEST_F(DispatchWrappers, AnswerWithoutARecordAsWithoutAnAnswer) {
  Slot().Effect = nullptr;
  for (const TWrapperCase& c : Wrappers())
    EXPECT_EQ(c.call(Slot()), c.onlyWhenOn ? c.answerWhenOff : 0) << c.name;
  // A direct call without a record answers 0 too, not only the wrappers.
  EXPECT_EQ(Slot().CallDispatcher(effIdentify), 0);
}

TEST_F(DispatchWrappers, AnswerZeroWhenThePlugInRaisesAndCarryOn) {
  Open();
  Plugin.RaisesOn = effGetProgram;
  // The same opcode also has the answer 5, so the 0 below can only come from the exception. It is
  // not -1 either, which is kept for a slot that is off.
  Plugin.Answers[effGetProgram] = 5;
  EXPECT_EQ(Slot().GetProgramNr(), 0);
  Plugin.RaisesOn = effGetProgramName;
  EXPECT_EQ(Slot().GetProgramName(), "") << "the buffer stays empty";
  // A record without a dispatcher counts as one that answers 0.
  Plugin.Record.dispatcher = nullptr;
  EXPECT_EQ(Slot().CallDispatcher(effIdentify), 0);
}

// Real plug-ins answer 1 to the program and parameter texts as often as 0.
TEST_F(DispatchWrappers, KeepProgramAndParameterTextsWhateverTheAnswerAndVendorTextsOnNonZero) {
  Open();
  Plugin.Texts = {{effGetProgramName, "Default"}, {effGetParamLabel, "dB"},
                  {effGetParamDisplay, "-3.5"},   {effGetParamName, "Gain"},
                  {effGetVendorString, "Vendor"}, {effGetProductString, "Product"}};
  // The program and parameter texts must survive all three answers. The vendor and product texts
  // are dropped at 0 only, so -1 keeps them as 1 does.
  for (const intptr_t answer : {0, 1, -1}) {
    SCOPED_TRACE(answer);
    for (const std::int32_t opcode : {effGetProgramName, effGetParamLabel, effGetParamDisplay,
                                      effGetParamName, effGetVendorString, effGetProductString})
      Plugin.Answers[opcode] = answer;
    EXPECT_EQ(Slot().GetProgramName(), "Default");
    EXPECT_EQ(Slot().GetParamLabel(0), "dB");
    EXPECT_EQ(Slot().GetParamDisplay(0), "-3.5");
    EXPECT_EQ(Slot().GetParamName(0), "Gain");
    EXPECT_EQ(Slot().GetVendorString(), answer == 0 ? "" : "Vendor");
    EXPECT_EQ(Slot().GetProductString(), answer == 0 ? "" : "Product");
  }
}

TEST_F(DispatchWrappers, TakeAtMostTheBuffersLengthOfAnUnendedText) {
  Open();
  // Of the 300 characters 255 come through and the rest is cut off.
  Plugin.Texts[effGetParamName] = std::string(300, 'x');
  EXPECT_EQ(Slot().GetParamName(1), std::string(255, 'x'));
}

TEST_F(DispatchWrappers, KeepTheCallersShellNameWhenNoSubPlugInIsLeft) {
  Open();
  // A single sub plug-in is listed, so the first call returns it and the second finds the end of
  // the list.
  Plugin.ShellPlugins = {{PackFourChars('S', 'u', 'b', '1'), "First"}};
  std::string name = "before";
  EXPECT_EQ(Slot().GetNextShellPlugin(name), PackFourChars('S', 'u', 'b', '1'));
  EXPECT_EQ(name, "First");
  name = "kept";
  EXPECT_EQ(Slot().GetNextShellPlugin(name), 0);
  EXPECT_EQ(name, "kept");
}

TEST_F(DispatchWrappers, CopyTheEditorRectangleOnlyWhenThePlugInNamesOne) {
  // The fields run top, left, bottom, right, so bottom is 3 and right is 4. The slot is still off,
  // and the rectangle must keep these values.
  ERect rect{1, 2, 3, 4};
  Slot().EditGetRect(rect);
  EXPECT_EQ(rect.bottom, 3) << "off";
  Open();
  Plugin.Rect = ERect{10, 20, 272, 673};
  Slot().EditGetRect(rect);
  EXPECT_EQ(rect.top, 10);
  EXPECT_EQ(rect.left, 20);
  EXPECT_EQ(rect.bottom, 272);
  EXPECT_EQ(rect.right, 673);
  // The slot is on now but the plug-in names no rectangle, which must leave the caller's values
  // alone just as being off does.
  Plugin.Rect.reset();
  ERect untouched{1, 2, 3, 4};
  Slot().EditGetRect(untouched);
  EXPECT_EQ(untouched.right, 4);
}

TEST_F(DispatchWrappers, CountTheEditorAsShownOnlyWhenThePlugInAnswersMoreThanZero) {
  Open();
  // A negative answer counts as a refusal like 0, so testing for non-zero would not be enough.
  for (const intptr_t answer : {intptr_t{0}, intptr_t{-1}}) {
    Plugin.Answers[effEditOpen] = answer;
    Slot().EditOpen(kWindow);
    EXPECT_FALSE(Slot().EditVisible()) << answer;
  }
  // Drops the two refused open calls from the record, so that the check below sees only what
  // idling and closing send.
  Plugin.Clear();
  EXPECT_EQ(Slot().EditIdle(), 0);
  Slot().EditClose();
  EXPECT_TRUE(Plugin.Calls.empty()) << "no editor, nothing to idle or close";

  Plugin.Answers[effEditOpen] = 1;
  Slot().EditOpen(kWindow);
  EXPECT_EQ(Plugin.LastCallOf(effEditOpen)->ptr, kWindow);
  EXPECT_TRUE(Slot().EditVisible());
  // The plug-in's own answer to the idle call is passed back unchanged.
  Plugin.Answers[effEditIdle] = 9;
  EXPECT_EQ(Slot().EditIdle(), 9);
  Slot().EditClose();
  EXPECT_FALSE(Slot().EditVisible());
  EXPECT_EQ(Plugin.CountOf(effEditClose), 1);
}

TEST_F(DispatchWrappers, SendIdleCallsOnlyOnceThePlugInAsksForThemAndThenEveryTime) {
  Open();
  EXPECT_EQ(Slot().Idle(), 0);
  EXPECT_EQ(Plugin.CountOf(effIdle), 0);
  // The request is not used up by the first idle call: two calls to Idle send effIdle twice, and
  // the flag is still set afterwards.
  Slot().NeedIdle = true;
  Plugin.Answers[effIdle] = 1;
  EXPECT_EQ(Slot().Idle(), 1);
  Slot().Idle();
  EXPECT_EQ(Plugin.CountOf(effIdle), 2);
  EXPECT_TRUE(Slot().NeedIdle);
}

} // namespace
