#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace os {

// Registers the fonts of a font file for every program of the session (AddFontResource), and
// answers how many it added: 0 when there is no such file or it holds no font.
int AddFontFile(const std::filesystem::path& file);
// Takes back one registration of the file (RemoveFontResource); false when there was none.
bool RemoveFontFile(const std::filesystem::path& file);

// The file bytes of a registered TrueType font whose family or full name is `face` (without
// regard to case), as programs select fonts by name; nullopt when no such font is registered.
std::optional<std::vector<std::byte>> FontDataByFace(std::string_view face);

} // namespace os
