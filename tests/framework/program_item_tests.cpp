/*
 * Checks the programs of a module: how they become current, which limits their names and values
 * keep, and what copying one carries over. Reads and writes of values go through bounds checks
 * that ignore a bad index instead of raising an error. With the chunk flag a program has a chunk
 * object in place of stored values, which changes both the access methods and Assign.
 */
#include "fixtures/BareModule.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ProgramItem, TheFirstProgramBecomesCurrentWithoutAnyEvent) {
  TModulePtr module = NewModule(0, 0);
  int changes = 0;
  // Both events share one counter, so a call to either of them would show.
  module->OnBeforeProgramChange = module->OnAfterProgramChange = [&](vcl::TObject*) { ++changes; };
  module->Programs().Add();
  EXPECT_EQ(module->CurrentProgram(), 0);
  EXPECT_EQ(module->numPrograms(), 1);
  module->Programs().Add();
  EXPECT_EQ(module->CurrentProgram(), 0);
  EXPECT_EQ(module->numPrograms(), 2);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(module->Programs().Items(1).DisplayName(), "Init");
  EXPECT_EQ(&module->Programs().Items(1).VSTModule(), module.get());
}

// Longer names are cut to 50 characters. An empty name is kept and not turned back into "Init".
TEST(ProgramItem, NamesKeepFiftyCharacters) {
  TModulePtr module = NewModule(1, 0);
  TCustomVstProgram& program = module->Programs().Items(0);
  program.SetDisplayName(std::string(60, 'p'));
  EXPECT_EQ(program.DisplayName(), std::string(50, 'p'));
  program.SetDisplayName("");
  EXPECT_EQ(program.DisplayName(), "");
}

// With 17 parameters the valid indices are 0 to 16, so 17 and -1 do nothing and 16 is the last
// that stores.
TEST(ProgramItem, ValuesOutsideTheParametersAreIgnored) {
  TModulePtr module = NewModule(1, 17);
  TCustomVstProgram& program = module->Programs().Items(0);
  for (std::int32_t index : {17, -1}) {
    program.SetParameter(index, 5);
    EXPECT_EQ(program.GetParameter(index), 0);
  }
  EXPECT_EQ(program.ParameterValues, std::vector<float>(17, 0.0f));
  program.SetParameter(16, 5);
  EXPECT_EQ(program.GetParameter(16), 5);
}

// ParameterValues is public and may be shorter than the parameter count. Index 2 is valid for the
// module's three parameters but lies past the one stored value, so the write is dropped and does
// not grow the array.
TEST(ProgramItem, ValuesBeyondTheStoredArrayAreIgnoredToo) {
  TModulePtr module = NewModule(1, 3);
  TCustomVstProgram& program = module->Programs().Items(0);
  program.ParameterValues.resize(1);
  program.SetParameter(2, 5);
  EXPECT_EQ(program.ParameterValues.size(), 1u);
  EXPECT_EQ(program.GetParameter(2), 0);
}

TEST(ProgramItem, InChunkModeAProgramHasAChunkAndNoValues) {
  TModulePtr module = NewModule(2, 3, {TEffFlag::effFlagsProgramChunks});
  TCustomVstProgram& program = module->Programs().Items(1);
  ASSERT_NE(program.Chunk(), nullptr);
  EXPECT_EQ(program.Chunk()->Size(), 0);
  program.SetParameter(0, 5);
  EXPECT_EQ(program.GetParameter(0), 0);
  EXPECT_EQ(NewModule(1, 0)->Programs().Items(0).Chunk(), nullptr);
}

TEST(ProgramItem, AssignmentCopiesTheValuesAndTheName) {
  TModulePtr module = NewModule(2, 3);
  TCustomVstProgram& source = module->Programs().Items(0);
  source.ParameterValues = {1, 2, 3};
  TCustomVstProgram& dest = module->Programs().Items(1);
  dest.SetDisplayName("Other");
  dest.Assign(&source);
  EXPECT_EQ(dest.ParameterValues, (std::vector<float>{1, 2, 3}));
  // The copied name replaces "Other" with the source's default.
  EXPECT_EQ(dest.DisplayName(), "Init");

  // In chunk mode the values 1, 2, 3 do not arrive, as storing is ignored there, and the
  // destination's own three bytes of chunk data are left alone.
  TModulePtr chunks = NewModule(1, 3, {TEffFlag::effFlagsProgramChunks});
  TCustomVstProgram& chunkProgram = chunks->Programs().Items(0);
  chunkProgram.Chunk()->WriteBuffer("abc", 3);
  chunkProgram.Assign(&source);
  EXPECT_EQ(chunkProgram.ParameterValues, std::vector<float>(3, 0.0f)); // sized, nothing stored
  EXPECT_EQ(chunkProgram.Chunk()->Size(), 3);
  EXPECT_EQ(chunkProgram.DisplayName(), "Init");
}

} // namespace
