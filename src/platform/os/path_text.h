#pragma once

#include <filesystem>
#include <string>

namespace os {

// The path as the system's narrow-character interfaces take it and hand it on: the ANSI code
// page on Windows (what the registry's and a plug-in's narrow calls use), UTF-8 elsewhere.
// Characters that the code page lacks become '?'.
std::string NarrowPathText(const std::filesystem::path& path);

} // namespace os
