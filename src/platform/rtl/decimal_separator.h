#pragma once

namespace rtl {

// The user's locale decimal separator, read from the OS on first use.
char DecimalSeparator();
// Replaces it for the rest of the run (the runtime's settable global).
void SetDecimalSeparator(char separator);

} // namespace rtl
