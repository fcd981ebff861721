#pragma once

// What the tests ask of the files around a tool's output.

#include <filesystem>
#include <string>
#include <vector>

// The names in the folder, sorted.
std::vector<std::string> Entries(const std::filesystem::path& folder);

// What the system says, as the tools report it, when a file is made in a folder that is not
// there, and when the user may not write a file or folder.
std::string MissingFolderReason();
std::string DeniedReason();
