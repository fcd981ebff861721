#include "platform/os/font_registration.h"

#include "platform/os/font_names.h"

#include <fstream>
#include <iterator>
#include <mutex>

// The headless OS keeps its own font list: the bytes of every registered file, read when it is
// registered, as Windows holds a registered file open.
namespace os {
namespace {

struct Registration {
  std::filesystem::path file;
  std::vector<std::byte> bytes;
};

struct FontList {
  std::mutex mutex;
  std::vector<Registration> registrations;
};

// Made on first use: the library registers its font while its statics are still being made.
FontList& Fonts() {
  static FontList fonts;
  return fonts;
}

std::optional<std::vector<std::byte>> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<char> text((std::istreambuf_iterator<char>(in)), {});
  if (in.bad()) return std::nullopt;
  const auto* first = reinterpret_cast<const std::byte*>(text.data());
  return std::vector<std::byte>(first, first + text.size());
}

} // namespace

int AddFontFile(const std::filesystem::path& file) {
  if (file.empty()) return 0;
  auto bytes = ReadFile(file);
  if (!bytes || !ReadFontNames(*bytes)) return 0;
  std::lock_guard guard(Fonts().mutex);
  Fonts().registrations.push_back({file, std::move(*bytes)});
  return 1;
}

bool RemoveFontFile(const std::filesystem::path& file) {
  std::lock_guard guard(Fonts().mutex);
  auto& registrations = Fonts().registrations;
  for (auto it = registrations.rbegin(); it != registrations.rend(); ++it) {
    if (it->file != file) continue;
    registrations.erase(std::next(it).base());
    return true;
  }
  return false;
}

std::optional<std::vector<std::byte>> FontDataByFace(std::string_view face) {
  std::lock_guard guard(Fonts().mutex);
  const auto& registrations = Fonts().registrations;
  for (auto it = registrations.rbegin(); it != registrations.rend(); ++it)
    if (FontHasFaceName(it->bytes, face)) return it->bytes;
  return std::nullopt;
}

} // namespace os
