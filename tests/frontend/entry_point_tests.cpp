// The header and module records, and the callbacks before the first Init and after Quit.

#include "FrontendTest.h"

#include <cstring>
#include <vector>

namespace {

TEST(EntryPoints, HeaderOffersOneModuleUnderVersion0x20) {
  const winampDSPHeader* header = WinampDSPHeader();
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(header->version, 0x20);
  EXPECT_STREQ(header->description, "Brovane for WinAmp");
  winampDSPModule* module = header->getModule(0);
  ASSERT_NE(module, nullptr);
  EXPECT_STREQ(module->description, "Brovane for WinAmp");
  // The texts are equal but must be stored separately, hence the comparison of addresses.
  EXPECT_NE(static_cast<const void*>(module->description),
            static_cast<const void*>(header->description));
  EXPECT_TRUE(module->Config && module->Init && module->ModifySamples && module->Quit);
  // Both neighbours of 0 and both ends of the 32-bit range: checking only an upper bound would let
  // -1 through.
  for (const std::int32_t index : {1, -1, 2147483647, -2147483647 - 1})
    EXPECT_EQ(header->getModule(index), nullptr) << index;
}

TEST_F(FrontendTest, CallbacksWithoutAWindowDoNothing) {
  Quit(); // whatever an earlier test left
  Config();
  Quit();
  std::vector<std::uint8_t> block = {1, 2, 3, 4};
  // One frame of 16-bit stereo is 2 * 2 = 4 bytes, the whole block. Without a window the frame
  // count comes back as the answer and the bytes stay as they were.
  EXPECT_EQ(Module().ModifySamples(&Module(), block.data(), 1, 16, 2, 44100), 1);
  EXPECT_EQ(block, (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_EQ(Window(), nullptr);
  EXPECT_EQ(FmWinAmpVST.load(), nullptr);
  EXPECT_TRUE(exceptions_.empty());
}

} // namespace
