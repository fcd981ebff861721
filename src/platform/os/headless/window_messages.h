#pragma once

#include "platform/os/window_messages.h"

#include <vector>

// The headless OS records posted messages for tests to read back.
namespace os::headless {

struct PostedMessage {
  WindowHandle window;
  std::uint32_t message;
  std::uintptr_t wParam;
  std::intptr_t lParam;
  bool operator==(const PostedMessage&) const = default;
};

// Answers the messages posted since the last call and forgets them.
std::vector<PostedMessage> TakePostedMessages();

} // namespace os::headless
