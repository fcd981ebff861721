/*
 * Sets up and clears away the state that front-end tests share: one registry key, the program file
 * and the application's exception handler. The Store functions and StoredValue open that same key,
 * so a test can plant a window state and read back what the front end left.
 */
#include "FrontendTest.h"

#include "platform/os/executable_path.h"
#include "platform/os/registry.h"
#include "platform/vcl/Application.h"

#include <memory>

namespace {

constexpr char kStateKey[] = "Software\\MurkwellTibbolo\\Brovane\\WinAmp";

// The status of Open is not passed on, so callers test the pointer before using it.
std::unique_ptr<os::RegistryKey> OpenStateKey() {
  std::unique_ptr<os::RegistryKey> key;
  os::RegistryKey::Open(os::RegistryHive::CurrentUser, kStateKey, os::RegistryAccess::FullAccess,
                        true, key);
  return key;
}

} // namespace

void FrontendTest::SetUp() {
  vcl::Application().OnException = [this](vcl::TObject*, const std::exception& e) {
    exceptions_.push_back(e.what());
  };
  if (auto key = OpenStateKey())
    for (const char* name : {"Visible", "Left", "Top"}) key->DeleteValue(name);
  std::filesystem::remove_all(ProgramFile());
}

void FrontendTest::TearDown() {
  // Quit comes first so that exceptions raised while closing are still collected; the handler then
  // has to go because it captures this fixture.
  Quit();
  vcl::Application().OnException = nullptr;
}

void FrontendTest::ReplaceEffect(AEffect* effect) {
  // The slot is inactive while its record changes, so the old effect is switched off and the new
  // one switched on.
  Slot().SetActive(false);
  Slot().Effect = effect;
  Slot().SetActive(true);
}

void FrontendTest::StoreWindowState(bool visible, std::int32_t left, std::int32_t top) {
  auto key = OpenStateKey();
  ASSERT_TRUE(key);
  key->WriteInteger("Visible", visible ? 1 : 0);
  key->WriteInteger("Left", left);
  key->WriteInteger("Top", top);
}

void FrontendTest::StoreWindowText(const std::string& name, const std::string& text) {
  auto key = OpenStateKey();
  ASSERT_TRUE(key);
  key->WriteString(name, text);
}

std::optional<std::int32_t> FrontendTest::StoredValue(const std::string& name) {
  std::int32_t value = 0;
  auto key = OpenStateKey();
  // A key that does not open, a missing value and a failed read all come out as nullopt.
  if (!key || key->ReadInteger(name, value) != os::RegistryStatus::Ok) return std::nullopt;
  return value;
}

std::filesystem::path FrontendTest::ProgramFile() {
  return os::ExecutablePath().parent_path() / "brovane.fxp";
}
