#pragma once

namespace os::headless {

// The locale's decimal separator that the headless OS reports ('.' until set).
void SetUserDecimalSeparator(char separator);

} // namespace os::headless
