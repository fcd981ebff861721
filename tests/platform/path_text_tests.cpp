/*
 * Converts paths to narrow text and back and expects the same path, including one with a non-ASCII
 * letter and an empty one.
 */
#include "platform/os/path_text.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// What the system's narrow calls make of the text again.
std::filesystem::path FromNarrowText(const std::string& text) {
#ifdef _WIN32
  // One wide character per byte is enough room. For empty text the call returns 0, and the resize
  // leaves an empty path.
  std::wstring wide(text.size(), L'\0');
  const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                         wide.data(), static_cast<int>(wide.size()));
  wide.resize(static_cast<std::size_t>(length));
  return wide;
#else
  return text;
#endif
}

TEST(NarrowPathText, IsTheTextThatTheSystemsNarrowCallsReadBackAsThePath) {
  for (const char8_t* name : {u8"C:\\Program Files\\Winamp", u8"C:\\W\u00efnamp\\Plugins", u8""}) {
    const std::filesystem::path path(name);
    EXPECT_EQ(FromNarrowText(os::NarrowPathText(path)), path)
        << reinterpret_cast<const char*>(name);
  }
}

} // namespace
