// The product installs its font when it is loaded and removes it when it is unloaded.
#include "TempFolderOverride.h"

#include "platform/os/dynamic_library.h"
#include "platform/os/font_registration.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Loads a copy of the product kept in `folder`: natively a shared object, once loaded, stays
// in the process (it holds unique symbols of the C++ library), and each copy loads afresh.
std::unique_ptr<os::DynamicLibrary> LoadProductCopy(const std::filesystem::path& folder) {
  const std::filesystem::path product(BROVANE_LIBRARY);
  std::filesystem::create_directories(folder);
  const auto copy = folder / product.filename();
  std::filesystem::copy_file(product, copy);
  std::string error;
  auto library = os::DynamicLibrary::Load(copy, error);
  EXPECT_TRUE(library) << error;
  return library;
}

TEST(EmbeddedFontOfTheLibrary, IsInstalledWhileTheLibraryIsLoaded) {
  const TTempFolderOverride temp;

  auto library = LoadProductCopy(temp.Folder() / "library");
  ASSERT_TRUE(library);
  const auto files = temp.FileNames();
  ASSERT_EQ(files.size(), 1u);
  EXPECT_TRUE(std::regex_match(files[0], std::regex("FON[0-9A-Fa-f]{1,4}\\.tmp"))) << files[0];
  EXPECT_EQ(ReadFileBytes(temp.Folder() / files[0]), ReadFileBytes(LCD_FONT_FILE));
#ifdef _WIN32
  // Natively the library registers its font with its own copy of the headless OS.
  EXPECT_TRUE(os::FontDataByFace("LCD2 Ultra").has_value());

  library.reset();
  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(os::FontDataByFace("LCD2 Ultra").has_value());
#else
  // Natively the font is removed when the process ends; this program fails if that goes wrong.
#endif
}

TEST(EmbeddedFontOfTheLibrary, TheLibraryLoadsWithoutATempFolder) {
  const TTempFolderOverride temp;
  const auto libraryFolder = temp.Folder() / "library";
  const TTempFolderOverride missing(temp.Folder() / "missing");

  EXPECT_TRUE(LoadProductCopy(libraryFolder));

  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(std::filesystem::exists(missing.Folder()));
}

} // namespace
