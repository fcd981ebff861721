/*
 * Writes, tests and deletes files through the Win32 calls, reporting success as a bool.
 */
#include "platform/os/files.h"

#include <windows.h>

#include <algorithm>

namespace os {

bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  // CREATE_ALWAYS empties an existing file, and share mode 0 keeps others from opening it
  // meanwhile.
  const HANDLE handle = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  bool written = true;
  // WriteFile takes at most a 32-bit count at a time.
  for (std::size_t at = 0; written && at < bytes.size();) {
    // At most 1 GiB a turn: 2.5 GiB goes out as 1, 1 and 0.5. An empty span skips the loop and
    // leaves an empty file.
    const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
    DWORD done = 0;
    written = WriteFile(handle, bytes.data() + at, count, &done, nullptr) && done == count;
    at += done;
  }
  // The handle is closed even after a failed write.
  return CloseHandle(handle) && written;
}

bool FileExists(const std::filesystem::path& file) {
  const DWORD attributes = GetFileAttributesW(file.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool RemoveFile(const std::filesystem::path& file) {
  return DeleteFileW(file.c_str()) != 0;
}

} // namespace os
