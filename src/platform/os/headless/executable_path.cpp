/*
 * Follows Linux's link to the running program; the path is empty when that fails.
 */
#include "platform/os/executable_path.h"

namespace os {

std::filesystem::path ExecutablePath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error);
}

} // namespace os
