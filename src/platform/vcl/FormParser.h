#pragma once

#include "platform/vcl/FormDescription.h"

#include <string_view>

namespace vcl {

// Parses the text of a form description (its format is described in FormReader.h). Raises
// EReadError with the line number when the text is malformed.
TFormObject ParseFormDescription(std::string_view text);

} // namespace vcl
