/*
 * Runs the system's open or save dialog and hands back the chosen path as ANSI text, or nothing
 * when the dialog ends without a choice.
 */
#include "platform/os/file_dialog.h"

#include <windows.h>

#include <commdlg.h>

#include <algorithm>
#include <array>

namespace os {
namespace {

// The system wants the filter's parts separated by zeros and ended by two of them.
std::string SystemFilter(const std::string& filter) {
  std::string parts = filter;
  std::replace(parts.begin(), parts.end(), '|', '\0');
  // For example "Text|*.txt" becomes Text, a zero, *.txt and two zeros.
  return parts + std::string(2, '\0');
}

} // namespace

std::optional<std::string> RunFileDialog(const FileDialogOptions& options) {
  const std::string filter = SystemFilter(options.filter);
  // Zeroed, because the dialog would take any text already here as the initial file name.
  std::array<char, 32768> fileName{};
  OPENFILENAMEA dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.lpstrFilter = options.filter.empty() ? nullptr : filter.c_str();
  dialog.lpstrFile = fileName.data();
  dialog.nMaxFile = static_cast<DWORD>(fileName.size());
  dialog.lpstrTitle = options.title.c_str();
  dialog.lpstrInitialDir = options.initialFolder.empty() ? nullptr : options.initialFolder.c_str();
  dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  const BOOL chosen =
      options.kind == FileDialogKind::Save ? GetSaveFileNameA(&dialog) : GetOpenFileNameA(&dialog);
  // Cancelling and failing both end here.
  if (!chosen) return std::nullopt;
  return std::string(fileName.data());
}

} // namespace os
