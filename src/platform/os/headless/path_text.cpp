/*
 * Answers the path's own bytes, which are already narrow text on POSIX.
 */
#include "platform/os/path_text.h"

namespace os {

std::string NarrowPathText(const std::filesystem::path& path) {
  return path.native();
}

} // namespace os
