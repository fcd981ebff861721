/*
 * Installs and removes the embedded font against a temp folder of the test's own and checks three
 * traces: the file in that folder, the font data registered under the face name, and, on the
 * headless OS, the number of font change broadcasts. The resource linked into this program is the
 * reference for both the file and the registration. Taking the broadcasts also resets their count,
 * so a test takes them before the step it wants to count.
 */
#include "FontChangeBroadcasts.h"
#include "TempFolderOverride.h"

#include "editor/BrovaneGUIFont.h"
#include "platform/os/font_registration.h"
#include "platform/resources/resource.h"

#ifndef _WIN32
#include "platform/os/headless/files.h"
#endif

#include <gtest/gtest.h>

#include <regex>
#include <system_error>

namespace {

constexpr const char* kFace = "LCD2 Ultra";

std::vector<std::byte> FontResource() {
  const auto font = res::FindResourceData("BROVFONT", "TTFFONT");
  return font ? std::vector<std::byte>(font->begin(), font->end()) : std::vector<std::byte>{};
}

class EmbeddedFont : public ::testing::Test {
protected:
  // Without the resource the comparisons below would hold for empty data, so its absence fails the
  // test here.
  void SetUp() override {
    ASSERT_FALSE(FontResource().empty());
#ifndef _WIN32
    TakeFontChangeBroadcasts();
#endif
  }
  // Runs after tests that removed the font or never installed it as well, so removing has to work
  // with nothing left.
  void TearDown() override {
    RemoveEmbeddedFont();
#ifndef _WIN32
    os::headless::ClearFileFaults();
#endif
  }

  // As a member it outlives TearDown, so the font's file is removed while the folder still exists.
  TTempFolderOverride temp;
};

TEST_F(EmbeddedFont, InstallWritesTheResourceToANewTempFileAndRegistersIt) {
  InstallEmbeddedFont();

  const auto files = temp.FileNames();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex("FON[0-9A-Fa-f]{1,4}\\.tmp"))) << files[0];
  EXPECT_EQ(ReadFileBytes(temp.Folder() / files[0]), FontResource());
  const auto registered = os::FontDataByFace(kFace);
  ASSERT_TRUE(registered.has_value());
  EXPECT_EQ(*registered, FontResource());
#ifndef _WIN32
  EXPECT_EQ(TakeFontChangeBroadcasts(), 1);
#endif
}

TEST_F(EmbeddedFont, RemoveUnregistersTheFontAndDeletesItsFile) {
  InstallEmbeddedFont();
#ifndef _WIN32
  TakeFontChangeBroadcasts();
#endif

  RemoveEmbeddedFont();

  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(os::FontDataByFace(kFace).has_value());
#ifndef _WIN32
  EXPECT_EQ(TakeFontChangeBroadcasts(), 1);
#endif
  EXPECT_NO_THROW(RemoveEmbeddedFont()) << "nothing is left to remove";
}

TEST_F(EmbeddedFont, AFailingWriteIsSwallowedAndLeavesNoFileToRegister) {
#ifdef _WIN32
  GTEST_SKIP() << "only the headless OS can make a write fail";
#else
  os::headless::InjectFileFault(os::headless::FileFault::FailingWrite);

  EXPECT_NO_THROW(InstallEmbeddedFont());

  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(os::FontDataByFace(kFace).has_value());
  // The broadcast goes out even though no font was registered.
  EXPECT_EQ(TakeFontChangeBroadcasts(), 1);
#endif
}

TEST_F(EmbeddedFont, WithoutATempFolderTheInstallationRaisesTheSystemsError) {
  // Overrides the fixture's folder until the test ends, with a path that nobody has created.
  // Unlike a failing write, this error reaches the caller.
  const TTempFolderOverride missing(temp.Folder() / "missing");

  EXPECT_THROW(InstallEmbeddedFont(), std::system_error);

  EXPECT_FALSE(std::filesystem::exists(missing.Folder()));
  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(os::FontDataByFace(kFace).has_value());
}

} // namespace
