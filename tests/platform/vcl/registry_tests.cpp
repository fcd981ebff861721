#include "platform/vcl/Registry.h"

#ifndef _WIN32
#include "platform/os/headless/registry.h"
#endif

#include <gtest/gtest.h>

#include <functional>

namespace {

constexpr const char* kKey = "Software\\BrovaneTests\\Wrapper";

void ExpectRegistryError(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const vcl::ERegistryException& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

TEST(TRegistry, ReadsWritesAndReportsFailuresWithTheLibraryMessages) {
  vcl::TRegistry registry;
  registry.RootKey = os::RegistryHive::CurrentUser;
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  registry.WriteBool("Visible", true);
  registry.WriteInteger("Left", -20);
  registry.WriteString("Name", "Brovane");
  EXPECT_TRUE(registry.ValueExists("visible"));
  EXPECT_FALSE(registry.ValueExists("Missing"));
  EXPECT_TRUE(registry.ReadBool("Visible"));
  EXPECT_EQ(registry.ReadInteger("Left"), -20);
  EXPECT_EQ(registry.ReadString("Name"), "Brovane");

  ExpectRegistryError([&] { registry.ReadInteger("Name"); }, "Invalid data type for 'Name'");
  ExpectRegistryError([&] { registry.ReadString("Left"); }, "Invalid data type for 'Left'");
  ExpectRegistryError([&] { registry.ReadInteger("Missing"); }, "Failed to get data for 'Missing'");

  vcl::TRegistry reader;
  ASSERT_TRUE(reader.OpenKeyReadOnly(kKey));
  EXPECT_EQ(reader.ReadInteger("Left"), -20);
  ExpectRegistryError([&] { reader.WriteInteger("Left", 1); }, "Failed to set data for 'Left'");

  registry.CloseKey();
  ExpectRegistryError([&] { registry.ReadInteger("Left"); }, "Failed to get data for 'Left'");
  EXPECT_FALSE(registry.OpenKey("Software\\BrovaneTests\\NotThere", false));
}

#ifndef _WIN32
TEST(TRegistry, RefusedAccessMeansTheKeyDoesNotOpen) {
  vcl::TRegistry registry;
  registry.RootKey = os::RegistryHive::LocalMachine;
  ASSERT_TRUE(registry.OpenKey(kKey, true));
  os::headless::InjectRegistryFault(os::RegistryHive::LocalMachine, kKey,
                                    os::headless::RegistryFault::DenyWrite);
  EXPECT_FALSE(registry.OpenKey(kKey, true));
  EXPECT_TRUE(registry.OpenKeyReadOnly(kKey));
  os::headless::ClearRegistryFaults();
}
#endif

} // namespace
