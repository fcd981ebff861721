/*
 * Switches programs through the host's dispatcher and through the module itself, and checks the
 * order of events, the values that take effect and the display updates sent to the host. A switch
 * first announces the old program, then the new one, and then fires the parameter handlers with
 * the new program's values. The fixture prepares program 2 with known values, so the tests can
 * tell them from those of program 0.
 */
#include "fixtures/TestEffect.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProgramSelection : public ::testing::Test {
protected:
  void SetUp() override {
    TCustomVstProgram& program = effect_.Module().Programs().Items(2);
    program.ParameterValues = {9, 60, 0.5f};
    // Without the module-wide handler the journal holds just the program events and those of
    // single parameters.
    effect_.Module().OnParameterChange = nullptr;
  }
  std::string ProgramName() {
    char name[256] = "untouched";
    effect_.Dispatch(effGetProgramName, 0, 0, name);
    return name;
  }

  TTestEffect effect_;
};

// The first event still sees program 0 and the second already sees 2. Parameter 2 takes its value
// as well, though it adds nothing to the journal.
TEST_F(ProgramSelection, SelectingFiresItsEventsThenAppliesTheValues) {
  effect_.Module().SetParameter(0, 3);
  effect_.Journal.clear();
  EXPECT_EQ(effect_.Dispatch(effSetProgram, 0, 2), 0);
  EXPECT_EQ(effect_.Journal, (TJournal{"BeforeProgramChange 0", "AfterProgramChange 2",
                                       "ParameterChange 0 9", "ParameterChange 1 60"}));
  EXPECT_EQ(effect_.Dispatch(effGetProgram), 2);
  EXPECT_EQ(effect_.Module().GetParameter(2), 0.5f);
  EXPECT_EQ(effect_.Host.CountOf(audioMasterUpdateDisplay), 1);
  EXPECT_TRUE(effect_.Module().EditorNeedsUpdate());
}

// A host may select the current program again at no cost, while a direct call to the module runs
// the whole switch with its events.
TEST_F(ProgramSelection, TheDispatcherSkipsTheCurrentProgramButTheModuleDoesNot) {
  effect_.Dispatch(effSetProgram, 0, 0);
  EXPECT_TRUE(effect_.Journal.empty());
  effect_.Module().SetCurrentProgram(0);
  EXPECT_EQ(effect_.Journal.front(), "BeforeProgramChange 0");
}

TEST_F(ProgramSelection, AnIndexOutsideTheProgramsOnlyUpdatesTheDisplay) {
  for (intptr_t index : {3, -1}) EXPECT_EQ(effect_.Dispatch(effSetProgram, 0, index), 0);
  for (std::int32_t index : {3, -1}) effect_.Module().SetCurrentProgram(index);
  EXPECT_TRUE(effect_.Journal.empty());
  EXPECT_EQ(effect_.Module().CurrentProgram(), 0);
  // Four bad requests give two display updates, so not each of them sends one.
  EXPECT_EQ(effect_.Host.CountOf(audioMasterUpdateDisplay), 2);
}

// The exception does not reach the host, and the switch to program 2 stands. Parameter 0 has been
// handled by then, and parameter 1 keeps the 60 it was given.
TEST_F(ProgramSelection, AFailingChangeHandlerEndsTheValuesQuietly) {
  effect_.Module().ParameterProperties().Items(1).OnParameterChange =
      [](vcl::TObject*, std::int32_t, float&) { throw rtl::Exception("handler failed"); };
  effect_.Dispatch(effSetProgram, 0, 2);
  EXPECT_EQ(effect_.Module().CurrentProgram(), 2);
  EXPECT_EQ(effect_.Module().GetParameter(0), 9);
  EXPECT_EQ(effect_.Module().GetParameter(1), 60); // stored before its handler failed
  EXPECT_TRUE(effect_.Module().EditorNeedsUpdate());
}

TEST_F(ProgramSelection, TheCurrentProgramIsNamedAndRenamedThroughTheRecord) {
  effect_.Dispatch(effSetProgram, 0, 2);
  EXPECT_EQ(ProgramName(), "Mix: The 60's");
  // A writable array is used because the dispatcher takes a plain pointer and not one to constant
  // text.
  char name[] = "Renamed";
  EXPECT_EQ(effect_.Dispatch(effSetProgramName, 0, 0, name), 0);
  EXPECT_EQ(effect_.Module().GetCurrentProgramName(), "Renamed");
  effect_.Module().SetCurrentProgramName(std::string(60, 'x'));
  EXPECT_EQ(ProgramName(), std::string(50, 'x'));
}

// Reading gives an empty string and puts a zero at the start of the host's buffer. Renaming has no
// program to act on, yet it still asks the host to update its display; the editor is not marked
// for an update.
TEST(ProgramNames, AModuleWithoutProgramsHasAnEmptyName) {
  TRecordingHost host;
  vcl::TOwnedPtr<TCustomVSTModule> module(vcl::Create<TCustomVSTModule>(nullptr));
  module->SetAudioMaster(&TRecordingHost::Callback);
  AEffect* record = module->GetEffect();
  char name[8] = "xxxxxxx";
  record->dispatcher(record, effGetProgramName, 0, 0, name, 0);
  EXPECT_EQ(name[0], 0);
  EXPECT_EQ(module->GetCurrentProgramName(), "");
  module->SetCurrentProgramName("Nobody");
  EXPECT_EQ(host.CountOf(audioMasterUpdateDisplay), 1);
  EXPECT_FALSE(module->EditorNeedsUpdate());
}

} // namespace
