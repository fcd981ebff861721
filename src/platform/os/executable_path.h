#pragma once

#include <filesystem>

namespace os {

// The file of the process's executable (the host application's, not a library's).
std::filesystem::path ExecutablePath();

} // namespace os
