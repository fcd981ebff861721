#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

#include <stb_image.h>

#include <climits>
#include <cstddef>
#include <memory>
#include <string>

namespace gfx {
namespace {

struct TStbImageFree {
  void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

} // namespace

TBitmap32 ReadPng(std::span<const std::byte> data) {
  if (data.size() > static_cast<std::size_t>(INT_MAX)) {
    throw EInvalidGraphic("Invalid PNG image: too large");
  }
  int width = 0, height = 0, channels = 0;
  const std::unique_ptr<stbi_uc, TStbImageFree> rgba(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(data.data()),
                            static_cast<int>(data.size()), &width, &height, &channels, 4));
  if (!rgba) throw EInvalidGraphic(std::string("Invalid PNG image: ") + stbi_failure_reason());

  TBitmap32 bitmap(width, height);
  const stbi_uc* source = rgba.get();
  for (int y = 0; y < height; ++y) {
    for (TColor32& pixel : bitmap.ScanLine(y)) {
      pixel = Color32(source[0], source[1], source[2], source[3]);
      source += 4;
    }
  }
  return bitmap;
}

} // namespace gfx
