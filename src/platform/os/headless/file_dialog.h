#pragma once

#include "platform/os/file_dialog.h"

#include <optional>
#include <string>
#include <vector>

// The headless OS records the file dialogs it runs and answers each with the user's answer a
// test has queued, or as a user who cancels when none is queued.
namespace os::headless {

void QueueFileDialogAnswer(std::optional<std::string> fileName);
// Answers the dialogs run since the last call and forgets them, and any answers not yet used.
std::vector<FileDialogOptions> TakeFileDialogs();

} // namespace os::headless
