// This program carries no font resource, as a library image without it.
#include "FontChangeBroadcasts.h"
#include "TempFolderOverride.h"

#include "editor/BrovaneGUIFont.h"
#include "platform/os/font_registration.h"

#include <gtest/gtest.h>

namespace {

TEST(EmbeddedFontWithoutResource, MakesNoFileAndRegistersNothingButStillBroadcasts) {
  const TTempFolderOverride temp;
#ifndef _WIN32
  TakeFontChangeBroadcasts();
#endif

  EXPECT_NO_THROW(InstallEmbeddedFont());

  EXPECT_TRUE(temp.FileNames().empty());
  EXPECT_FALSE(os::FontDataByFace("LCD2 Ultra").has_value());
#ifndef _WIN32
  EXPECT_EQ(TakeFontChangeBroadcasts(), 1);
#endif
  EXPECT_NO_THROW(RemoveEmbeddedFont());
}

} // namespace
