/*
 * Sets the process's error mode and returns the previous one.
 */
#include "platform/os/system_error_mode.h"

#include <windows.h>

namespace os {

std::uint32_t SetSystemErrorMode(std::uint32_t mode) {
  return SetErrorMode(mode);
}

} // namespace os
