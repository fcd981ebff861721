#pragma once

// The message boxes that the program shows while a watcher lives: recorded by the headless OS,
// or found on the screen under Windows and answered with OK, so that the test goes on.

#include <memory>
#include <string>
#include <vector>

class MessageBoxWatcher {
public:
  MessageBoxWatcher();
  ~MessageBoxWatcher();
  MessageBoxWatcher(const MessageBoxWatcher&) = delete;
  MessageBoxWatcher& operator=(const MessageBoxWatcher&) = delete;

  // The texts of the boxes shown so far, in order.
  std::vector<std::string> Texts();

private:
  struct State;
  std::unique_ptr<State> state_;
};
