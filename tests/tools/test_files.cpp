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
  std::sort(names.begin(), names.end());
  return names;
}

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
