#pragma once

namespace os {

// The decimal separator of the user's locale.
char UserDecimalSeparator();

} // namespace os
