/*
 * Measures and draws text through a renderer that is built on demand and cached. The setters only
 * mark the cache stale; the next call that needs the font goes through Renderer, which looks the
 * face up again.
 */
#include "platform/gfx/font32.h"

#include "platform/gfx/errors.h"
#include "platform/os/font_registration.h"

#include <span>
#include <utility>

namespace gfx {

void TFont32::SetName(std::string name) {
  name_ = std::move(name);
  lookedUp_ = false;
}

void TFont32::SetSize(int points) {
  size_ = points;
  lookedUp_ = false;
}

const TTextRenderer* TFont32::Renderer() const {
  if (lookedUp_) return renderer_.get();
  // Set before the attempt so that a failure is remembered too: a missing font is not searched for
  // again until the name or size is set.
  lookedUp_ = true;
  renderer_.reset();
  const auto bytes = os::FontDataByFace(name_);
  if (!bytes) return nullptr;
  try {
    // The face keeps its own copy of the data, so bytes may go when this call ends.
    renderer_ = std::make_unique<TTextRenderer>(
        std::make_shared<const TFontFace>(std::span<const std::byte>(*bytes)),
        FontPixelsFromPoints(size_));
  } catch (const EFontError&) {
    // A damaged font file or a size out of range: texts stay unseen, as without the font.
  }
  return renderer_.get();
}

int TFont32::TextWidth(std::string_view text) const {
  const TTextRenderer* renderer = Renderer();
  return renderer ? renderer->TextWidth(text) : 0;
}

int TFont32::TextHeight() const {
  const TTextRenderer* renderer = Renderer();
  return renderer ? renderer->TextHeight() : 0;
}

void TFont32::RenderText(TBitmap32& target, int x, int y, std::string_view text,
                         TColor32 color) const {
  if (const TTextRenderer* renderer = Renderer()) renderer->RenderText(target, x, y, text, color);
}

} // namespace gfx
