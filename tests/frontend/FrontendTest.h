#pragma once

// Drives the front end as Winamp does: through the module record that the header offers. The
// window state in the registry and the program file are cleared before each test, and Quit runs
// after it.

#include "frontend/WADSPVST.h"
#include "frontend/WADSPVSTForm.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class FrontendTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  winampDSPModule& Module() const { return *WinampDSPHeader()->getModule(0); }
  void Init() { EXPECT_EQ(Module().Init(&Module()), 0); }
  void Config() { Module().Config(&Module()); }
  void Quit() { Module().Quit(&Module()); }
  TFmWinAmpVST* Window() const { return HostWindowOf(&Module()); }
  TVstPlugIn& Slot() const { return Window()->VstHost()->GetVstPlugIn(0); }
  // Switches the slot over from the equaliser to another effect record.
  void ReplaceEffect(AEffect* effect);

  // The window state, as stored in the current user's hive.
  static void StoreWindowState(bool visible, std::int32_t left, std::int32_t top);
  // A value of the wrong type, as another program might leave it.
  static void StoreWindowText(const std::string& name, const std::string& text);
  static std::optional<std::int32_t> StoredValue(const std::string& name);
  static std::filesystem::path ProgramFile();

  std::vector<std::string> exceptions_;
};
