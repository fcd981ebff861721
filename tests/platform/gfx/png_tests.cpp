#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using gfx::TBitmap32;

// Colours and alphas that differ in every channel from pixel to pixel.
TBitmap32 Sample(int width, int height) {
  TBitmap32 bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto v = static_cast<std::uint8_t>(x * 37 + y * 11);
      bitmap.SetPixel(x, y,
                      gfx::Color32(v, static_cast<std::uint8_t>(255 - v),
                                   static_cast<std::uint8_t>(x * y),
                                   static_cast<std::uint8_t>(v ^ 0x5A)));
    }
  }
  return bitmap;
}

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
  ExpectSamePixels(read, original, 0xFF000000u);
}

TEST(Png, EmptyBitmapCannotBeWritten) {
  EXPECT_THROW(gfx::WritePng(TBitmap32(), gfx::TPngChannels::pcRgba), gfx::EInvalidGraphic);
}

TEST(Png, DamagedDataFailsCleanly) {
  const std::vector<std::byte> good = gfx::WritePng(Sample(40, 30), gfx::TPngChannels::pcRgba);
  ASSERT_GT(good.size(), 100u);
  const auto cut = [&](std::size_t size) {
    return std::vector(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(size));
  };
  auto badSignature = good;
  badSignature[1] = std::byte{'Q'};
  auto zeroWidth = good;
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

} // namespace
