/*
 * Exercises os::RegistryKey by writing values, reopening the key and reading them back, in both
 * the current-user and the local-machine hive. Statuses are checked as closely as data: wrong
 * type, missing value, missing key and refused access each have their own result. Away from
 * Windows, further tests use the headless registry, whose contents and injected faults are shared
 * state that the fixture resets around each test.
 */
#include "platform/os/registry.h"

#ifndef _WIN32
#include "platform/os/headless/registry.h"
#endif

#include <gtest/gtest.h>

namespace {

using os::RegistryAccess;
using os::RegistryHive;
using os::RegistryKey;
using os::RegistryStatus;

constexpr const char* kTestKey = "Software\\BrovaneTests\\Registry";

// Checks the status itself and hands back whatever Open stored, so the pointer is null if Open
// left it untouched. The EXPECT does not stop the caller; tests that go on to use the key assert
// it first.
std::unique_ptr<RegistryKey> OpenKey(RegistryHive hive, const char* path, RegistryAccess access,
                                     bool create, RegistryStatus expected = RegistryStatus::Ok) {
  std::unique_ptr<RegistryKey> key;
  EXPECT_EQ(RegistryKey::Open(hive, path, access, create, key), expected) << path;
  return key;
}

class Registry : public ::testing::TestWithParam<RegistryHive> {};

TEST_P(Registry, ValuesRoundTripWithTheirTypes) {
  auto key = OpenKey(GetParam(), kTestKey, RegistryAccess::FullAccess, true);
  ASSERT_TRUE(key);
  // -1 sets all 32 bits, so reading it back also shows that the sign survives.
  EXPECT_EQ(key->WriteInteger("CC Parameter 3", -1), RegistryStatus::Ok);
  EXPECT_EQ(key->WriteString("Path", "C:\\Plugins \"VST\""), RegistryStatus::Ok);
  // Releases the writing handle, so the values below are read through a newly opened key.
  key.reset();

  // Key and value names are not case-sensitive.
  auto again = OpenKey(GetParam(), "SOFTWARE\\brovanetests\\REGISTRY", RegistryAccess::Read, false);
  ASSERT_TRUE(again);
  std::int32_t number = 0;
  std::string text;
  EXPECT_EQ(again->ReadInteger("cc parameter 3", number), RegistryStatus::Ok);
  EXPECT_EQ(number, -1);
  EXPECT_EQ(again->ReadString("PATH", text), RegistryStatus::Ok);
  EXPECT_EQ(text, "C:\\Plugins \"VST\"");
  os::RegistryValueType type{};
  EXPECT_EQ(again->ValueType("Path", type), RegistryStatus::Ok);
  EXPECT_EQ(type, os::RegistryValueType::String);

  // Reading with the wrong type, a missing value, writing through a read-only key.
  EXPECT_EQ(again->ReadInteger("Path", number), RegistryStatus::WrongType);
  EXPECT_EQ(again->ReadString("CC Parameter 3", text), RegistryStatus::WrongType);
  EXPECT_EQ(again->ReadInteger("Missing", number), RegistryStatus::NotFound);
  // Only success is ruled out; which error a read-only key reports is left open.
  EXPECT_NE(again->WriteInteger("Other", 1), RegistryStatus::Ok);

  auto writable = OpenKey(GetParam(), kTestKey, RegistryAccess::FullAccess, false);
  ASSERT_TRUE(writable);
  // Removes what this test wrote, so that a later run does not find old values, and shows that
  // deletion ignores case as well.
  EXPECT_EQ(writable->DeleteValue("CC Parameter 3"), RegistryStatus::Ok);
  EXPECT_EQ(writable->DeleteValue("path"), RegistryStatus::Ok);
  EXPECT_EQ(writable->ReadInteger("CC Parameter 3", number), RegistryStatus::NotFound);
}

TEST_P(Registry, OpeningAMissingKeyWithoutCreatingFails) {
  // Two checks in one: OpenKey compares the status with NotFound, and EXPECT_FALSE requires that
  // no key object came back. The path must not be created by any other test.
  EXPECT_FALSE(OpenKey(GetParam(), "Software\\BrovaneTests\\Never\\Created", RegistryAccess::Read,
                       false, RegistryStatus::NotFound));
}

INSTANTIATE_TEST_SUITE_P(BothHives, Registry,
                         ::testing::Values(RegistryHive::CurrentUser, RegistryHive::LocalMachine));

#ifndef _WIN32
namespace headless = os::headless;

class HeadlessRegistry : public ::testing::Test {
protected:
  void SetUp() override { headless::EraseRegistry(); }
  // Runs after a failed assertion too, so a fault injected halfway through a test does not reach
  // the next one.
  void TearDown() override {
    headless::ClearRegistryFaults();
    headless::EraseRegistry();
  }
};

TEST_F(HeadlessRegistry, PersistsAcrossARestart) {
  ASSERT_FALSE(headless::RegistryFilePath().empty()) << "the tests set BROVANE_HEADLESS_DIR";
  // The key is a temporary and is gone at the end of the statement, before the reload. The line
  // break and the backslashes, one of them last, must come back from storage unchanged.
  OpenKey(RegistryHive::CurrentUser, kTestKey, RegistryAccess::FullAccess, true)
      ->WriteString("Caption", "line one\nline \\two\\");
  // Plays the part of the restart: what is read afterwards has to come from what was stored.
  headless::ReloadRegistry();
  std::string text;
  auto key = OpenKey(RegistryHive::CurrentUser, kTestKey, RegistryAccess::Read, false);
  ASSERT_TRUE(key);
  EXPECT_EQ(key->ReadString("caption", text), RegistryStatus::Ok);
  EXPECT_EQ(text, "line one\nline \\two\\");
  // The hives are apart.
  OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::Read, false,
          RegistryStatus::NotFound);
}

TEST_F(HeadlessRegistry, InjectedFaults) {
  OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::FullAccess, true)
      ->WriteInteger("Value", 7);

  // Refuses the open that asks for write access, while opening the same key for reading still
  // works. Faults are cleared between the steps so that each result has a single cause.
  headless::InjectRegistryFault(RegistryHive::LocalMachine, kTestKey,
                                headless::RegistryFault::DenyWrite);
  OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::FullAccess, false,
          RegistryStatus::AccessDenied);
  EXPECT_TRUE(OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::Read, false));
  headless::ClearRegistryFaults();

  headless::InjectRegistryFault(RegistryHive::LocalMachine, kTestKey,
                                headless::RegistryFault::DenyAll);
  OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::Read, false,
          RegistryStatus::AccessDenied);
  headless::ClearRegistryFaults();

  // Limited to one value, named in another case than it was written. The stored value is an
  // integer, so WrongType can only come from the fault.
  headless::InjectRegistryFault(RegistryHive::LocalMachine, kTestKey,
                                headless::RegistryFault::WrongType, "value");
  std::int32_t number = 0;
  auto key = OpenKey(RegistryHive::LocalMachine, kTestKey, RegistryAccess::FullAccess, false);
  EXPECT_EQ(key->ReadInteger("Value", number), RegistryStatus::WrongType);
  headless::ClearRegistryFaults();

  headless::InjectRegistryFault(RegistryHive::LocalMachine, kTestKey,
                                headless::RegistryFault::FailingWrite);
  // Goes through the key opened earlier, so the fault also acts on keys that are already open. The
  // refused 8 must leave the stored 7 alone, as the last lines check.
  EXPECT_EQ(key->WriteInteger("Value", 8), RegistryStatus::Failed);
  headless::ClearRegistryFaults();
  EXPECT_EQ(key->ReadInteger("Value", number), RegistryStatus::Ok);
  EXPECT_EQ(number, 7);
}
#endif

} // namespace
