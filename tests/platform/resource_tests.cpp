/*
 * Looks up an embedded resource by name and type, in varying case, and compares its bytes as text.
 */
#include "platform/resources/resource.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(std::span<const std::byte> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(Resources, FoundByNameAndTypeWithoutRegardToCase) {
  for (const char* name : {"TESTDATA", "testdata", "TestData"}) {
    const auto found = res::FindResourceData(name, "rcdata");
    ASSERT_TRUE(found) << name;
    EXPECT_EQ(Text(*found), "Brovane test resource\n");
  }
}

TEST(Resources, MissingNameOrTypeIsNotFound) {
  EXPECT_FALSE(res::FindResourceData("NOSUCHRESOURCE", res::kRawData));
  // The name exists, but under another type, so a match on the name alone is not enough.
  EXPECT_FALSE(res::FindResourceData("TESTDATA", "PNG"));
}

} // namespace
