// TrueType fonts: whatever a font of the editor's name holds reaches the reader and the
// rasteriser.

#include "fuzz_target.h"

#include "platform/gfx/errors.h"
#include "platform/gfx/text_renderer.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto face = std::make_shared<const gfx::TFontFace>(
        std::span(reinterpret_cast<const std::byte*>(data), size));
    const gfx::TTextRenderer renderer(face, 13);
    gfx::TBitmap32 bitmap(64, 16);
    renderer.RenderText(bitmap, 0, 0, "Brovane 0.5 dB \xC4", 0xFF000000);
  } catch (const gfx::EFontError&) {
  }
  return 0;
}
