/*
 * Drives gfx::WritePng and gfx::ReadPng against each other: a generated bitmap is encoded, decoded
 * and compared pixel by pixel, once with alpha and once without. The failure tests start from a
 * good encoding, change or cut single places in a copy, and expect gfx::EInvalidGraphic. The chunk
 * test also compares the message, which tells which check refused the data. The last test reads
 * images at the largest permitted side length.
 */
#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gfx::TBitmap32;

// Colours and alphas that differ in every channel from pixel to pixel.
TBitmap32 Sample(int width, int height) {
  TBitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // The cast keeps the low eight bits, so the pattern wraps instead of growing: on row 0, x =
      // 6 gives 222 and x = 7 gives 259 - 256 = 3.
      const auto v = static_cast<std::uint8_t>(x * 37 + y * 11);
      bitmap.SetPixel(x, y,
                      gfx::Color32(v, static_cast<std::uint8_t>(255 - v),
                                   static_cast<std::uint8_t>(x * y),
                                   static_cast<std::uint8_t>(v ^ 0x5A)));
    }
  }
  return bitmap;
}

// The mask is ORed into the expected pixel only. With 0 the alphas must match as they are; with
// 0xFF000000 the expected alpha becomes 255 whatever the source held. The sizes are compared
// first, since the loops index both bitmaps by the expected size. A failed ASSERT leaves this
// helper but not the test that called it.
void ExpectSamePixels(const TBitmap32& actual, const TBitmap32& expected, std::uint32_t alphaMask) {
  ASSERT_EQ(actual.Width(), expected.Width());
  ASSERT_EQ(actual.Height(), expected.Height());
  for (int y = 0; y < expected.Height(); ++y) {
    for (int x = 0; x < expected.Width(); ++x) {
      ASSERT_EQ(actual.Pixel(x, y), expected.Pixel(x, y) | alphaMask) << x << ", " << y;
    }
  }
}

TEST(Png, RoundTripKeepsEveryPixelAndAlpha) {
  const TBitmap32 original = Sample(93, 17);
  const TBitmap32 read = gfx::ReadPng(gfx::WritePng(original, gfx::TPngChannels::pcRgba));
  ExpectSamePixels(read, original, 0);
  EXPECT_EQ(read.DrawMode(), gfx::TDrawMode::dmOpaque);
  EXPECT_EQ(read.MasterAlpha(), 255);
}

TEST(Png, ImageWithoutAlphaReadsAsOpaque) {
  const TBitmap32 original = Sample(20, 9);
  const TBitmap32 read = gfx::ReadPng(gfx::WritePng(original, gfx::TPngChannels::pcRgb));
  // Sample gives its pixels varying alphas, which pcRgb does not store, so the comparison expects
  // 255 in their place.
  ExpectSamePixels(read, original, 0xFF000000u);
}

TEST(Png, EmptyBitmapCannotBeWritten) {
  EXPECT_THROW(gfx::WritePng(TBitmap32(), gfx::TPngChannels::pcRgba), gfx::EInvalidGraphic);
}

TEST(Png, DamagedDataFailsCleanly) {
  const std::vector<std::byte> good = gfx::WritePng(Sample(40, 30), gfx::TPngChannels::pcRgba);
  // The fixed offsets up to 33 and the subtraction good.size() - 20 below rely on this minimum
  // size.
  ASSERT_GT(good.size(), 100u);
  const auto cut = [&](std::size_t size) {
    return std::vector(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
  };
  auto badSignature = good;
  badSignature[1] = std::byte{'Q'};
  auto zeroWidth = good;
  // Eight signature bytes, a four-byte chunk length and the four-byte type IHDR come first, so the
  // width fills bytes 16 to 19 and the height 20 to 23. With 13 bytes of header data and a
  // four-byte CRC the chunk ends at 33, which is where the "header only" case cuts.
  for (std::size_t i = 16; i < 20; ++i) zeroWidth[i] = std::byte{0}; // IHDR width
  auto hugeSize = good;
  for (std::size_t i = 16; i < 24; ++i) hugeSize[i] = std::byte{0x7F}; // IHDR width and height
  const std::vector<std::byte> text = {std::byte{'n'}, std::byte{'o'}, std::byte{'p'},
                                       std::byte{'e'}};

  const struct {
    const char* what;
    std::vector<std::byte> data;
  } cases[] = {
      {"nothing", {}},
      {"not an image", text},
      {"signature only", cut(8)},
      {"header only", cut(33)},
      {"cut in the pixel data", cut(good.size() / 2)},
      {"cut before the end", cut(good.size() - 20)},
      {"bad signature", badSignature},
      {"zero width", zeroWidth},
      {"absurd size", hugeSize},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(gfx::ReadPng(c.data), gfx::EInvalidGraphic) << c.what;
  }
}

// Overwrites four bytes in place, most significant first: 16385 is stored as 00 00 40 01. The
// chunk's CRC is left as it was.
void PutBigEndian(std::vector<std::byte>& data, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) data[at + i] = static_cast<std::byte>(value >> (24 - 8 * i));
}

std::size_t GetBigEndian(const std::vector<std::byte>& data, std::size_t at) {
  std::size_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | std::to_integer<std::size_t>(data[at + i]);
  return value;
}

// Where the first chunk of the type starts (its length field).
std::size_t FindChunk(const std::vector<std::byte>& png, std::string_view type) {
  for (std::size_t at = 8; at + 8 <= png.size(); at += 12 + GetBigEndian(png, at)) {
    if (std::string_view(reinterpret_cast<const char*>(png.data()) + at + 4, 4) == type) return at;
  }
  return png.size();
}

// Sizes and chunks that would make the decoder allocate for data that is not there.
TEST(Png, ChunksAndSizesAreCheckedBeforeDecoding) {
  const std::vector<std::byte> good = gfx::WritePng(Sample(40, 30), gfx::TPngChannels::pcRgba);
  const std::size_t idat = FindChunk(good, "IDAT");
  ASSERT_LT(idat, good.size());
  const auto withIdatLength = [&](std::uint32_t length) {
    auto png = good;
    PutBigEndian(png, idat, length);
    return png;
  };
  const auto withSize = [&](std::uint32_t width, std::uint32_t height) {
    auto png = good;
    PutBigEndian(png, 16, width);
    PutBigEndian(png, 20, height);
    return png;
  };
  auto emptyIdat = good;
  // Only eight of the twelve bytes are listed; the rest are zero and fill the CRC field. The first
  // four zeros are the chunk's length.
  const std::byte empty[12] = {std::byte{0},   std::byte{0},   std::byte{0},   std::byte{0},
                               std::byte{'I'}, std::byte{'D'}, std::byte{'A'}, std::byte{'T'}};
  emptyIdat.insert(emptyIdat.begin() + static_cast<std::ptrdiff_t>(idat), std::begin(empty),
                   std::end(empty));
  auto noIend = good;
  // Cuts exactly at the chunk boundary, so the pixel data is complete and just the end marker is
  // absent.
  noIend.resize(FindChunk(good, "IEND"));

  // Each size case breaks one limit: 16385 x 1 has few pixels but too long a side, while 4097 x
  // 4096 keeps both sides under 16384 and has 16781312 pixels, 4096 more than 2^24.
  const struct {
    const char* what;
    std::vector<std::byte> data;
    const char* message;
  } cases[] = {
      {"IDAT longer than the data", withIdatLength(0x7FFFFFF0), "chunk beyond the data"},
      {"IDAT length past 2^31", withIdatLength(0xFFFFFFFF), "chunk beyond the data"},
      {"IDAT one byte too long", withIdatLength(static_cast<std::uint32_t>(good.size())),
       "chunk beyond the data"},
      {"empty IDAT", emptyIdat, "empty image data chunk"},
      {"wider than 16384", withSize(16385, 1), "image too large"},
      {"higher than 16384", withSize(1, 16385), "image too large"},
      {"more than 2^24 pixels", withSize(4097, 4096), "image too large"},
      {"absurd size", withSize(0x7F7F7F7F, 0x7F7F7F7F), "image too large"},
      {"zero height", withSize(40, 0), "empty image"},
      {"no IEND", noIend, "data ends before the image"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      gfx::ReadPng(c.data);
      // Reached only when ReadPng returns, which counts as a failure for every case here.
      ADD_FAILURE() << "read";
    } catch (const gfx::EInvalidGraphic& e) {
      EXPECT_EQ(e.Message(), std::string("Invalid PNG image: ") + c.message);
    }
  }
}

// Counterpart of the 16385 cases: exactly 16384 on either side must still be accepted, so a limit
// tested with >= instead of > would show up here.
TEST(Png, TheLargestAllowedSizePassesTheChecks) {
  auto png = gfx::WritePng(Sample(16384, 1), gfx::TPngChannels::pcRgb);
  EXPECT_EQ(gfx::ReadPng(png).Width(), 16384);
  png = gfx::WritePng(Sample(1, 16384), gfx::TPngChannels::pcRgb);
  EXPECT_EQ(gfx::ReadPng(png).Height(), 16384);
}

} // namespace
