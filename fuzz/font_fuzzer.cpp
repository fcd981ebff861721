// TrueType fonts: whatever a font of the editor's name holds reaches the reader and the
// rasteriser.

#include "fuzz_target.h"

#include "platform/gfx/errors.h"
#include "platform/gfx/text_renderer.h"

#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const auto face = std::make_shared<const gfx::TFontFace>(
        std::span(reinterpret_cast<const std::byte*>(data), size));
    const gfx::TTextRenderer renderer(face, 13);
    // Every character a text may hold, in the read-out's size.
    std::string text;
    for (int c = 0x20; c <= 0xFF; ++c) text += static_cast<char>(c);
    gfx::TBitmap32 bitmap(256, 32); // what lies outside is clipped
    (void)renderer.TextWidth(text);
    renderer.RenderText(bitmap, 0, 0, text, 0xFF000000);
  } catch (const gfx::EFontError&) {
  }
  return 0;
}
