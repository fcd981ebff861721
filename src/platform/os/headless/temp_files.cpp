#include "platform/os/temp_files.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>

namespace os {

std::filesystem::path TempFolder() {
  // Raises std::filesystem::filesystem_error, a std::system_error, when there is none.
  return std::filesystem::temp_directory_path();
}

std::filesystem::path CreateTempFile(const std::filesystem::path& folder, std::string_view prefix) {
  // Named as by GetTempFileName, with the first free number of 16 bits but 0, so that names
  // are predictable.
  const std::string head(prefix.substr(0, 3));
  for (unsigned unique = 1; unique <= 0xFFFF; ++unique) {
    char name[16];
    std::snprintf(name, sizeof name, "%X.tmp", unique);
    const std::filesystem::path file = folder / (head + name);
    if (std::FILE* created = std::fopen(file.c_str(), "wbx")) {
      std::fclose(created);
      return file;
    }
    if (errno != EEXIST) break;
  }
  throw std::system_error(errno, std::generic_category(), "CreateTempFile");
}

} // namespace os
