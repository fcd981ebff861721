#pragma once

#include "platform/os/message_box.h"

#include <string>
#include <vector>

// The headless OS records the message boxes it is asked to show; each is closed at once.
namespace os::headless {

struct ShownMessageBox {
  std::string text;
  std::string caption;
  MessageBoxIcon icon;
  bool operator==(const ShownMessageBox&) const = default;
};

// Answers the message boxes shown since the last call and forgets them.
std::vector<ShownMessageBox> TakeMessageBoxes();

} // namespace os::headless
