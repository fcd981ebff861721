#pragma once

#include <string_view>

namespace os {

enum class MessageBoxIcon { Information, Warning, Error };

// A modal message box with one OK button and no owner window; returns once it is closed.
void ShowMessageBox(std::string_view text, std::string_view caption, MessageBoxIcon icon);

} // namespace os
