#include "platform/os/headless/window_appearance.h"

#include "platform/os/headless/window_table.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace os {
namespace headless {
namespace {

// Guarded by the window table's mutex.
std::map<WindowHandle, WindowAppearance>& Appearances() {
  static std::map<WindowHandle, WindowAppearance> appearances;
  return appearances;
}

template <class Change>
void ChangeAppearance(WindowHandle window, Change change) {
  std::lock_guard guard(Windows().mutex);
  if (LiveEntry(window)) change(Appearances()[window]);
}

} // namespace

WindowAppearance AppearanceOf(WindowHandle window) {
  std::lock_guard guard(Windows().mutex);
  auto found = Appearances().find(window);
  return found != Appearances().end() && LiveEntry(window) ? found->second : WindowAppearance{};
}

std::int32_t CharWidth(const FontDescription& font) {
  return std::max(1, (std::abs(font.height) * 6 + 5) / 11);
}

} // namespace headless

void SetWindowColor(WindowHandle window, Color color) {
  headless::ChangeAppearance(window, [=](headless::WindowAppearance& a) { a.color = color; });
}

bool SetWindowIcon(WindowHandle window, std::span<const std::byte> iconFile) {
  std::optional<IconImage> image = FirstIconImage(iconFile);
  if (!image) return false;
  image->bytes = {};
  headless::ChangeAppearance(window, [&](headless::WindowAppearance& a) { a.icon = image; });
  return true;
}

void SetControlFont(WindowHandle window, const FontDescription& font) {
  headless::ChangeAppearance(window, [&](headless::WindowAppearance& a) { a.font = font; });
}

WindowSize TextExtent(const FontDescription& font, std::string_view text) {
  return {static_cast<std::int32_t>(text.size()) * headless::CharWidth(font),
          std::abs(font.height) + 2};
}

} // namespace os
