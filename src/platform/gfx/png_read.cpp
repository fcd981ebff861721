/*
 * Turns PNG bytes into a bitmap in two passes. CheckChunks walks the chunk list without decoding
 * and refuses bad layouts and oversized images; then stb_image decodes to four bytes per pixel,
 * and ReadPng repacks those into the bitmap. Both passes report failure through Refuse, which
 * throws EInvalidGraphic.
 */
#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace gfx {
namespace {

// Every skin fits well inside these.
constexpr std::uint32_t kMaxSide = 16384;
// Tighter than the side limit alone: 16384 by 1024 just fits, 16384 by 1025 does not.
constexpr std::uint64_t kMaxPixels = std::uint64_t{1} << 24;
constexpr std::uint32_t kMaxChunkLength = 0x7FFFFFFF;
constexpr std::size_t kChunkOverhead = 12; // length, type and CRC
constexpr std::size_t kHeaderLength = 13;
constexpr std::string_view kSignature = "\x89PNG\r\n\x1a\n";

struct TStbImageFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

[[noreturn]] void Refuse(const std::string& why) {
  throw EInvalidGraphic("Invalid PNG image: " + why);
}

// Takes the highest byte first: 00 00 01 00 gives 256. The caller makes sure that four bytes from
// at lie within data.
std::uint32_t BigEndian32(std::span<const std::byte> data, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i)
    value = value << 8 | std::to_integer<std::uint32_t>(data[at + i]);
  return value;
}

void CheckDimensions(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0) Refuse("empty image");
  if (width > kMaxSide || height > kMaxSide ||
      std::uint64_t{width} * std::uint64_t{height} > kMaxPixels)
    Refuse("image too large");
}

// The decoder believes the sizes that the chunks declare and allocates for them before it finds
// out that the data is shorter, so the chunk layout and the image size are checked first.
void CheckChunks(std::span<const std::byte> data) {
  if (data.size() < kSignature.size() ||
      std::string_view(reinterpret_cast<const char*>(data.data()), kSignature.size()) != kSignature)
    Refuse("not a PNG image");
  bool first = true, imageData = false;
  // The position never passes the end, since each length is checked against what remains before
  // the step, so the unsigned subtraction cannot wrap.
  for (std::size_t at = kSignature.size(); data.size() - at >= kChunkOverhead;) {
    const std::uint32_t length = BigEndian32(data, at);
    const std::string_view type(reinterpret_cast<const char*>(data.data()) + at + 4, 4);
    if (length > kMaxChunkLength || length > data.size() - at - kChunkOverhead)
      Refuse("chunk beyond the data");
    // One comparison refuses both a first chunk other than IHDR and a second IHDR.
    if (first != (type == "IHDR")) Refuse("the header must come first, and once");
    if (type == "IHDR") {
      if (length != kHeaderLength) Refuse("bad header");
      // The chunk's data begins 8 bytes in, after length and type, with the width and then the
      // height.
      CheckDimensions(BigEndian32(data, at + 8), BigEndian32(data, at + 12));
    } else if (type == "IDAT") {
      if (length == 0) Refuse("empty image data chunk");
      imageData = true;
    } else if (type == "IEND") {
      if (!imageData) Refuse("no image data");
      // Bytes after IEND are not looked at.
      return;
    }
    first = false;
    at += kChunkOverhead + length;
  }
  Refuse("data ends before the image");
}

} // namespace

TBitmap32 ReadPng(std::span<const std::byte> data) {
  if (data.size() > static_cast<std::size_t>(INT_MAX)) Refuse("too large");
  CheckChunks(data);
  int width = 0, height = 0, channels = 0;
  // The owner frees the decoder's pixels even when allocating the bitmap throws. The final 4 asks
  // for RGBA whatever channels the image has.
  const std::unique_ptr<stbi_uc, TStbImageFree> rgba(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                            static_cast<int>(data.size()), &width, &height, &channels, 4));
  if (!rgba) Refuse(stbi_failure_reason());

  TBitmap32 bitmap(width, height);
  const stbi_uc* source = rgba.get();
  for (int y = 0; y < height; ++y) {
    for (TColor32& pixel : bitmap.ScanLine(y)) {
      // The decoder's bytes run red, green, blue, alpha, while a bitmap pixel has alpha in its top
      // byte, so each one is repacked.
      pixel = Color32(source[0], source[1], source[2], source[3]);
      source += 4;
    }
  }
  return bitmap;
}

} // namespace gfx
