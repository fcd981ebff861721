#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace rtl {

// General number form: rounded (halves away from zero) to `precision` significant digits,
// written plainly for decimal exponents -3..precision and in scientific form otherwise,
// with at least `exponentDigits` exponent digits (more than 4 counts as 0). Uses the user's
// decimal separator.
std::string FormatGeneral(long double value, int precision, int exponentDigits);

// Fixed number form: rounded (halves away from zero) to `precision` significant digits or to
// `decimals` decimals, whichever keeps fewer, and written with exactly `decimals` decimals;
// a value with more than `precision` integer digits is written in the general form.
std::string FormatFixed(long double value, int precision, int decimals);

// The runtime's float to text: general form with up to 15 significant digits.
std::string FloatToStr(long double value);

// Text to float with the user's decimal separator. Strict: optional surrounding blanks, a
// sign, digits with at most one separator and an optional exponent; no "inf", "nan" or hex.
std::optional<double> TryTextToFloat(std::string_view text);
// As above, raising "'<text>' is not a valid floating point value" on failure.
double TextToFloat(std::string_view text);

} // namespace rtl
