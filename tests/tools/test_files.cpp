/*
 * Answers the tests' questions about folders, links and system messages, with one body for Windows
 * and one for POSIX where they differ. The reasons pass the platform's own error number to
 * SystemErrorText, so tests compare messages without spelling them out.
 */
#include "test_files.h"

#include "output_file.h"

#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#else
#include <cerrno>
#endif

std::vector<std::string> Entries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  // directory_iterator promises no order; sorted names can be compared with a fixed list.
  std::sort(names.begin(), names.end());
  return names;
}

#ifdef _WIN32

bool MakeSymbolicLink(const std::string& target, const std::filesystem::path& link,
                      std::string& why) {
  const std::filesystem::path name(target);
  if (!CreateSymbolicLinkW(link.c_str(), name.c_str(),
                           SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE)) {
    why = SystemErrorText(GetLastError());
    return false;
  }
  // Wine answers success and makes nothing.
  why = "CreateSymbolicLinkW made no link";
  // Looks at the link itself, so a link to a missing target counts as made.
  return GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool IsSymbolicLink(const std::filesystem::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  // Any reparse point passes, a junction too.
  return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_REPARSE_POINT;
}

#else

bool MakeSymbolicLink(const std::string& target, const std::filesystem::path& link,
                      std::string& why) {
  std::error_code error;
  std::filesystem::create_symlink(target, link, error);
  // Filled on success as well, with the text for no error; only the result tells them apart.
  why = error.message();
  return !error;
}

bool IsSymbolicLink(const std::filesystem::path& path) {
  return std::filesystem::is_symlink(path);
}

#endif

std::string MissingFolderReason() {
#ifdef _WIN32
  return SystemErrorText(ERROR_PATH_NOT_FOUND);
#else
  return SystemErrorText(ENOENT);
#endif
}

std::string DeniedReason() {
#ifdef _WIN32
  return SystemErrorText(ERROR_ACCESS_DENIED);
#else
  return SystemErrorText(EACCES);
#endif
}
