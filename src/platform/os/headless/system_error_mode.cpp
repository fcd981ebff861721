/*
 * Swaps in a process-wide mode atomically and returns the previous one, initially zero.
 */
#include "platform/os/system_error_mode.h"

#include <atomic>

namespace os {
namespace {

std::atomic<std::uint32_t> errorMode = 0;

} // namespace

std::uint32_t SetSystemErrorMode(std::uint32_t mode) {
  return errorMode.exchange(mode);
}

} // namespace os
