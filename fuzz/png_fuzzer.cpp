// PNG images as skins bring them, and anything else.

#include "fuzz_target.h"

#include "platform/gfx/errors.h"
#include "platform/gfx/png.h"

// Decodes arbitrary bytes as a PNG and touches the last pixel of a non-empty result; only
// gfx::EInvalidGraphic is an accepted refusal, other exceptions escape.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const gfx::TBitmap32 bitmap = gfx::ReadPng({reinterpret_cast<const std::byte*>(data), size});
    if (bitmap.Width() > 0 && bitmap.Height() > 0)
      (void)bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1);
  } catch (const gfx::EInvalidGraphic&) {
  }
  return 0;
}
