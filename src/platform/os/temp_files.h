#pragma once

#include <filesystem>
#include <string_view>

namespace os {

// The folder for temporary files (GetTempPath). Raises std::system_error when the system
// gives none.
std::filesystem::path TempFolder();

// Creates an empty file with a new name in `folder` and answers its path (GetTempFileName):
// the first three characters of `prefix`, up to four hexadecimal digits and ".tmp". Raises
// std::system_error when no file can be made there.
std::filesystem::path CreateTempFile(const std::filesystem::path& folder, std::string_view prefix);

} // namespace os
