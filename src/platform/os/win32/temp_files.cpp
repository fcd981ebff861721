/*
 * Finds the temporary folder and creates uniquely named files in a folder, throwing
 * std::system_error when the system call fails.
 */
#include "platform/os/temp_files.h"

#include <windows.h>

#include <string>
#include <system_error>

namespace os {
namespace {

// Call it directly after the failure, before another call changes the last error.
std::system_error LastError(const char* call) {
  return std::system_error(static_cast<int>(GetLastError()), std::system_category(), call);
}

} // namespace

std::filesystem::path TempFolder() {
  std::wstring folder(MAX_PATH + 1, L'\0');
  for (;;) {
    // Too small a buffer gets the size needed, with the terminating zero.
    const DWORD length = GetTempPathW(static_cast<DWORD>(folder.size()), folder.data());
    if (length == 0) throw LastError("GetTempPath");
    const bool fits = length < folder.size();
    // Trims the text to the path's length, or grows the buffer to the size asked for.
    folder.resize(length);
    if (fits) return folder;
  }
}

std::filesystem::path CreateTempFile(const std::filesystem::path& folder, std::string_view prefix) {
  const std::wstring widePrefix(prefix.begin(), prefix.end());
  wchar_t name[MAX_PATH];
  // The 0 makes the system choose a unique number and create the file.
  if (GetTempFileNameW(folder.c_str(), widePrefix.c_str(), 0, name) == 0)
    throw LastError("GetTempFileName");
  return name;
}

} // namespace os
