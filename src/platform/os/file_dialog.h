#pragma once

#include <optional>
#include <string>

namespace os {

enum class FileDialogKind { Open, Save };

struct FileDialogOptions {
  FileDialogKind kind = FileDialogKind::Open;
  std::string title;
  std::string initialFolder; // empty: the system's choice
  // Pairs of description and pattern, each followed by '|': "Text (*.txt)|*.txt|".
  std::string filter;
};

// Runs a modal dialog for choosing one file, with the read-only check box hidden and a
// resizable frame. Answers the chosen file name, or nothing when the user cancels.
std::optional<std::string> RunFileDialog(const FileDialogOptions& options);

} // namespace os
