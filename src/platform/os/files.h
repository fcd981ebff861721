#pragma once

#include <cstddef>
#include <filesystem>
#include <span>

namespace os {

// Creates `file`, or empties it, and writes `bytes` into it. False when creating or writing
// fails; what was written by then stays.
bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::byte> bytes);
// True when `file` names a file (not a folder).
bool FileExists(const std::filesystem::path& file);
// False when the file cannot be deleted or does not exist.
bool RemoveFile(const std::filesystem::path& file);

} // namespace os
