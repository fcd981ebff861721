/*
 * Turns a bitmap into an in-memory PNG by unpacking its pixels into one tightly packed sample
 * array, which the stb encoder reads and hands back through AppendBytes.
 */
#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

#include <stb_image_write.h>

#include <climits>
#include <cstdint>

namespace gfx {
namespace {

void AppendBytes(void* context, void* data, int size) {
  auto& out = *static_cast<std::vector<std::byte>*>(context);
  const auto* bytes = static_cast<const std::byte*>(data);
  out.insert(out.end(), bytes, bytes + size);
}

} // namespace

std::vector<std::byte> WritePng(const TBitmap32& bitmap, TPngChannels channels) {
  const int components = channels == TPngChannels::pcRgba ? 4 : 3;
  // The row stride, width times components, is passed as an int; with four components the widest
  // bitmap accepted is 536870911 pixels.
  if (bitmap.Empty() || bitmap.Width() > INT_MAX / components) {
    throw EInvalidGraphic("Cannot write the bitmap as PNG");
  }
  std::vector<std::uint8_t> samples;
  samples.reserve(static_cast<std::size_t>(bitmap.Width()) *
                  static_cast<std::size_t>(bitmap.Height()) * static_cast<std::size_t>(components));
  for (int y = 0; y < bitmap.Height(); ++y) {
    for (const TColor32 pixel : bitmap.ScanLine(y)) {
      // Bytes go out in the order PNG expects, however TColor32 packs them. With three components
      // alpha is dropped, not blended in.
      samples.insert(samples.end(),
                     {RedComponent(pixel), GreenComponent(pixel), BlueComponent(pixel)});
      if (components == 4) samples.push_back(AlphaComponent(pixel));
    }
  }
  std::vector<std::byte> out;
  if (!stbi_write_png_to_func(&AppendBytes, &out, bitmap.Width(), bitmap.Height(), components,
                              samples.data(), bitmap.Width() * components)) {
    throw EInvalidGraphic("Cannot write the bitmap as PNG");
  }
  return out;
}

} // namespace gfx
