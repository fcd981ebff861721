/*
 * Lists message boxes under a mutex, without waiting for a user, until a test takes them.
 */
#include "platform/os/headless/message_box.h"

#include <mutex>
#include <utility>

namespace os {
namespace {

std::mutex mutex;
std::vector<headless::ShownMessageBox> shown;

} // namespace

void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon) {
  std::lock_guard guard(mutex);
  // Copies the text and caption, since the record outlives the views passed in.
  shown.push_back({std::string(text), std::string(caption), icon});
}

std::vector<headless::ShownMessageBox> headless::TakeMessageBoxes() {
  std::lock_guard guard(mutex);
  return std::exchange(shown, {});
}

} // namespace os
