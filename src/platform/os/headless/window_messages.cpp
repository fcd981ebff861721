#include "platform/os/headless/window_messages.h"

#include <mutex>
#include <utility>

namespace os {
namespace {

std::mutex mutex;
std::vector<headless::PostedMessage> posted;

} // namespace

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  if (!window) return false;
  std::lock_guard guard(mutex);
  posted.push_back({window, message, wParam, lParam});
  return true;
}

std::vector<headless::PostedMessage> headless::TakePostedMessages() {
  std::lock_guard guard(mutex);
  return std::exchange(posted, {});
}

} // namespace os
