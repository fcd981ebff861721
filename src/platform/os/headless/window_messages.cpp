#include "platform/os/headless/window_messages.h"

#include <mutex>
#include <utility>

namespace os {
namespace {

struct Recorder {
  std::mutex mutex;
  std::vector<headless::PostedMessage> posted;
};

// Made on first use, so that it outlives a library's static object that posts from its
// constructor and again from its destructor.
Recorder& Posted() {
  static Recorder recorder;
  return recorder;
}

} // namespace

bool PostWindowMessage(WindowHandle window, std::uint32_t message, std::uintptr_t wParam,
                       std::intptr_t lParam) {
  if (!window) return false;
  Recorder& recorder = Posted();
  std::lock_guard guard(recorder.mutex);
  recorder.posted.push_back({window, message, wParam, lParam});
  return true;
}

std::vector<headless::PostedMessage> headless::TakePostedMessages() {
  Recorder& recorder = Posted();
  std::lock_guard guard(recorder.mutex);
  return std::exchange(recorder.posted, {});
}

} // namespace os
