#pragma once

// What the tests ask of the files around a tool's output.

#include <filesystem>
#include <string>
#include <vector>

// The names in the folder, sorted.
std::vector<std::string> Entries(const std::filesystem::path& folder);

// Makes `link` a symbolic link to `target`, a name in the link's folder; false, with the reason,
// where the system makes none.
bool MakeSymbolicLink(const std::string& target, const std::filesystem::path& link,
                      std::string& why);
bool IsSymbolicLink(const std::filesystem::path& path);

// What the system says, as the tools report it, when a file is made in a folder that is not
// there, and when the user may not write a file or folder.
std::string MissingFolderReason();
std::string DeniedReason();
