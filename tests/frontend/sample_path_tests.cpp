// Blocks through ModifySamples with a gain effect in the host window's slot in place of the
// equaliser, so that what reaches the block is the conversion and the soft clipper alone.

#include "FrontendTest.h"
#include "GainEffect.h"
#include "test_wav.h"

#include "framework/DVSTOpcodes.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

class SamplePath : public FrontendTest {
protected:
  void SetUp() override {
    FrontendTest::SetUp();
    Init();
    ReplaceEffect(Gain.Effect());
    Gain.Opcodes.clear();
  }
  void TearDown() override {
    Slot().SetActive(false);
    Slot().Effect = nullptr;
    FrontendTest::TearDown();
  }

  std::int32_t Modify(std::vector<std::uint8_t>& block, std::int32_t frames, std::int32_t bits,
                      std::int32_t channels) {
    return Module().ModifySamples(&Module(), block.data(), frames, bits, channels, 44100);
  }

  TGainEffect Gain;
};

struct BlockCase {
  std::string name;
  std::int32_t bits;
  std::int32_t channels;
  float gain;
  std::vector<std::int32_t> input;
  std::vector<std::int32_t> output;
};

// Buffer values reach the clipper as input scale * sample * gain.
const std::vector<BlockCase> kBlockCases = {
    {"SmallSignalsGetTheClippersGain", 16, 2, 1.0f, {100, -100}, {95, -95}},
    {"SixteenBitsAtOneAndTwo",
     16,
     2,
     2.0f,
     {16384, -16384, 32767, -32768},
     {28299, -28299, 32767, -32767}},
    // Unsigned bytes with silence at 0x80: 0x00 reads as -1, 0xFF as 0.9921875.
    {"EightBitsAreUnsignedWithSilenceAt0x80",
     8,
     2,
     1.0f,
     {0x80, 0x80, 0x00, 0xFF, 0x81, 0x7F},
     {0x80, 0x80, 18, 237, 0x81, 0x7F}},
    {"EightBitsClipToOneAnd255NeverZero",
     8,
     2,
     2.0f,
     {0x00, 0xFF, 0xC0, 0x80},
     {1, 255, 238, 0x80}},
    {"TwentyFourBitsCarryTheSignInTheThirdByte",
     24,
     2,
     1.0f,
     {-8388608, 4194304},
     {-7244706, 3890464}},
    {"TwentyFourBitsClipToOneLessThanFullScale",
     24,
     2,
     2.0f,
     {-8388608, 8388607},
     {-8388607, 8388607}},
    // Values the clipper's approximation cannot take: silence for no number, full scale beyond.
    {"NotANumberIsSilence",
     16,
     2,
     std::numeric_limits<float>::quiet_NaN(),
     {16384, -16384},
     {0, 0}},
    {"InfinitiesAreFullScale",
     16,
     2,
     std::numeric_limits<float>::infinity(),
     {16384, -16384},
     {32767, -32767}},
    {"HugeValuesAreFullScale", 16, 2, 2e30f, {16384, -16384}, {32767, -32767}},
    {"FullScaleFrom1Point2049", 16, 2, 2.4098f, {16384, -16384}, {32767, -32767}},
    {"MonoWritesBackItsOneChannel", 16, 1, 2.0f, {16384, -16384}, {28299, -28299}},
    // Only the first two channels reach the two-channel effect.
    {"SixChannelsBeyondTheEffectsPassTheClipperAlone",
     16,
     6,
     2.0f,
     {16384, 16384, 16384, 16384, 16384, 16384},
     {28299, 28299, 15197, 15197, 15197, 15197}},
};

class BlockConversion : public SamplePath, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockConversion, WritesTheClippedResultAtTheBlocksWidth) {
  const BlockCase& c = GetParam();
  Gain.Gain = c.gain;
  std::vector<std::uint8_t> block = EncodeSamples(c.input, c.bits);
  // A sample after the block, which must stay as it is.
  const std::vector<std::uint8_t> guard = EncodeSamples({0x1234}, c.bits);
  block.insert(block.end(), guard.begin(), guard.end());
  const auto frames = static_cast<std::int32_t>(c.input.size()) / c.channels;

  EXPECT_EQ(Modify(block, frames, c.bits, c.channels), frames);

  std::vector<std::uint8_t> expected = EncodeSamples(c.output, c.bits);
  expected.insert(expected.end(), guard.begin(), guard.end());
  EXPECT_EQ(block, expected);
  EXPECT_EQ(Gain.ProcessedFrames, std::vector<std::int32_t>{frames});
  EXPECT_EQ(Gain.CountOf(effSetBlockSizeAndSampleRate), 1);
  EXPECT_EQ(Gain.SecondInputSilent, c.channels == 1);
}

INSTANTIATE_TEST_SUITE_P(Widths, BlockConversion, ::testing::ValuesIn(kBlockCases),
                         [](const auto& testCase) { return testCase.param.name; });

// The buffers are kept from block to block: a mono block after a louder, longer stereo one
// still gives the effect a silent second channel and the right frames.
TEST_F(SamplePath, KeptBuffersStartEveryBlockAfresh) {
  std::vector<std::uint8_t> stereo = EncodeSamples(std::vector<std::int32_t>(64, 16384), 16);
  Modify(stereo, 32, 16, 2);
  Gain.SecondInputSilent = true;
  std::vector<std::uint8_t> mono = EncodeSamples({100, -100, 100}, 16);
  EXPECT_EQ(Modify(mono, 3, 16, 1), 3);
  EXPECT_EQ(mono, EncodeSamples({95, -95, 95}, 16));
  EXPECT_TRUE(Gain.SecondInputSilent);
  EXPECT_EQ(Gain.ProcessedFrames, (std::vector<std::int32_t>{32, 3}));
}

TEST_F(SamplePath, LeavesOtherWidthsAloneAndTellsThePlugInNothing) {
  std::vector<std::uint8_t> block = EncodeSamples({0x7FFFFFFF, -2, 12345, 0}, 32);
  const std::vector<std::uint8_t> before = block;
  EXPECT_EQ(Modify(block, 2, 32, 2), 2);
  EXPECT_EQ(block, before);
  EXPECT_TRUE(Gain.Opcodes.empty());
  EXPECT_TRUE(Gain.ProcessedFrames.empty());
}

TEST_F(SamplePath, EmptyBlockStillReachesThePlugIn) {
  std::vector<std::uint8_t> block;
  EXPECT_EQ(Modify(block, 0, 16, 2), 0);
  EXPECT_EQ(Gain.CountOf(effSetBlockSizeAndSampleRate), 1);
  EXPECT_EQ(Gain.ProcessedFrames, std::vector<std::int32_t>{0});
}

TEST_F(SamplePath, BlockPassesUnchangedWhileTheSlotIsOff) {
  Slot().SetActive(false);
  Gain.Opcodes.clear();
  std::vector<std::uint8_t> block = EncodeSamples({16384, -16384}, 16);
  const std::vector<std::uint8_t> before = block;
  EXPECT_EQ(Modify(block, 1, 16, 2), 1);
  EXPECT_EQ(block, before);
  EXPECT_TRUE(Gain.Opcodes.empty());
}

TEST_F(SamplePath, CountsThatCannotDescribeABlockAreNotTrusted) {
  EXPECT_EQ(Module().ModifySamples(&Module(), nullptr, 64, 16, 2, 44100), 64);
  std::vector<std::uint8_t> block = EncodeSamples({16384, -16384}, 16);
  const std::vector<std::uint8_t> before = block;
  EXPECT_EQ(Modify(block, -1, 16, 2), -1);
  EXPECT_EQ(block, before);
  EXPECT_TRUE(Gain.ProcessedFrames.empty());
}

} // namespace
