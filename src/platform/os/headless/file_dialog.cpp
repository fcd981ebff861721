/*
 * Gives each dialog the oldest queued answer, so answers must be queued before the dialogs run and
 * in their order. One mutex guards both lists.
 */
#include "platform/os/headless/file_dialog.h"

#include <deque>
#include <mutex>
#include <utility>

namespace os {
namespace {

std::mutex mutex;
std::vector<FileDialogOptions> shown;
std::deque<std::optional<std::string>> answers;

} // namespace

std::optional<std::string> RunFileDialog(const FileDialogOptions& options) {
  std::lock_guard guard(mutex);
  shown.push_back(options);
  // The caller can't tell an empty queue from a queued nullopt: both read as a cancelled dialog.
  if (answers.empty()) return std::nullopt;
  std::optional<std::string> answer = std::move(answers.front());
  answers.pop_front();
  return answer;
}

void headless::QueueFileDialogAnswer(std::optional<std::string> fileName) {
  std::lock_guard guard(mutex);
  answers.push_back(std::move(fileName));
}

std::vector<FileDialogOptions> headless::TakeFileDialogs() {
  std::lock_guard guard(mutex);
  answers.clear();
  return std::exchange(shown, {});
}

} // namespace os
