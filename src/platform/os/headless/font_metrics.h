#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace os::headless {

// How wide the system draws each character of a line of text in a registered font at a size in
// points (96 pixels to the inch): the glyph's advance, rounded to whole pixels. Characters are
// Latin-1; one without a glyph takes the missing glyph's width. Nothing when no registered font
// has that face, or its metrics cannot be read.
std::optional<std::vector<int>> CharacterWidths(std::string_view face, int points,
                                                std::string_view text);

} // namespace os::headless
