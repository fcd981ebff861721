/*
 * Gathers the message boxes recorded by the headless OS into one growing list.
 */
#include "MessageBoxWatcher.h"

#include "platform/os/headless/message_box.h"

struct MessageBoxWatcher::State {
  std::vector<std::string> texts;
};

MessageBoxWatcher::MessageBoxWatcher() : state_(std::make_unique<State>()) {
  // Discards boxes from before this watcher, so they never reach Texts.
  os::headless::TakeMessageBoxes();
}

MessageBoxWatcher::~MessageBoxWatcher() = default;

std::vector<std::string> MessageBoxWatcher::Texts() {
  for (const auto& shown : os::headless::TakeMessageBoxes()) state_->texts.push_back(shown.text);
  return state_->texts;
}
