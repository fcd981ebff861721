/*
 * Converts a path to text in the ANSI code page, measuring first. Characters that the code page
 * lacks are replaced, so the text may not lead back to the same file.
 */
#include "platform/os/path_text.h"

#include <windows.h>

namespace os {

std::string NarrowPathText(const std::filesystem::path& path) {
  const std::wstring& wide = path.native();
  if (wide.empty()) return {};
  const int wideLength = static_cast<int>(wide.size());
  const int length =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), wideLength, text.data(), length, nullptr, nullptr);
  return text;
}

} // namespace os
