/*
 * Loads a test library through os::DynamicLibrary and checks both outcomes: a handle with symbol
 * lookup, or a false result with the error text filled.
 */
#include "platform/os/dynamic_library.h"

#include "tool_paths.h"

#include <gtest/gtest.h>

namespace {

TEST(DynamicLibrary, FindsTheExportsOfALoadedLibrary) {
  std::string error;
  const auto library = os::DynamicLibrary::Load(TestLibrary("test_dsp_invert"), error);
  ASSERT_TRUE(library) << error;
  EXPECT_NE(library->Handle(), nullptr);
  EXPECT_NE(library->Symbol("winampDSPGetHeader2"), nullptr);
  // The missing name is a prefix of the exported one, so lookup must match whole names.
  EXPECT_EQ(library->Symbol("winampDSPGetHeader"), nullptr);
}

TEST(DynamicLibrary, AnswersTheReasonWhenALibraryCannotBeLoaded) {
  std::string error;
  EXPECT_FALSE(os::DynamicLibrary::Load(TestLibrary("no_such_library"), error));
  EXPECT_FALSE(error.empty());
}

} // namespace
