#include "platform/rtl/float_text.h"

#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exception.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rtl {
namespace {

// Extra digits printed beyond the precision so that rounding sees the value's true tail.
constexpr int kGuardDigits = 24;

struct DecimalDigits {
  std::string digits; // significant digits, no trailing zeros, at least one
  int exponent;       // value = 0.d1d2d3... * 10^exponent
};

DecimalDigits RoundedDigits(long double magnitude, int precision) {
  char buffer[128];
  std::snprintf(buffer, sizeof buffer, "%.*Le", precision - 1 + kGuardDigits, magnitude);
  std::string all;
  const char* p = buffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') all += *p;
  int exponent = std::atoi(p + 1) + 1;
  std::string digits = all.substr(0, precision);
  if (all[precision] >= '5') {
    int i = precision - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i < 0) {
      digits.insert(digits.begin(), '1');
      digits.pop_back();
      ++exponent;
    } else {
      ++digits[i];
    }
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  return {digits, exponent};
}

std::string Plain(const DecimalDigits& d, char separator) {
  if (d.exponent <= 0)
    return std::string("0") + separator + std::string(-d.exponent, '0') + d.digits;
  std::string integer = d.digits.substr(0, std::min<size_t>(d.exponent, d.digits.size()));
  integer.append(d.exponent - integer.size(), '0');
  if (d.digits.size() <= static_cast<size_t>(d.exponent)) return integer;
  return integer + separator + d.digits.substr(d.exponent);
}

std::string Scientific(const DecimalDigits& d, char separator, int exponentDigits) {
  std::string text(1, d.digits[0]);
  if (d.digits.size() > 1) text += separator + d.digits.substr(1);
  const int exponent = d.exponent - 1;
  std::string number = std::to_string(std::abs(exponent));
  const int width = exponentDigits > 4 ? 1 : std::max(exponentDigits, 1);
  if (static_cast<int>(number.size()) < width) number.insert(0, width - number.size(), '0');
  return text + "E" + (exponent < 0 ? "-" : "") + number;
}

// The magnitude rounded to `decimals` decimals, as integer digits and exactly that many
// decimals; digits is at least one long.
std::string FixedDigits(long double magnitude, int decimals) {
  const DecimalDigits unrounded = RoundedDigits(magnitude, 1 + kGuardDigits);
  const int significant = unrounded.exponent + decimals;
  std::string digits;
  int exponent = unrounded.exponent;
  if (significant > 0) {
    const DecimalDigits d = RoundedDigits(magnitude, significant);
    digits = d.digits;
    exponent = d.exponent;
  } else if (significant == 0 && unrounded.digits[0] >= '5') {
    digits = "1";
    exponent = 1 - decimals;
  }
  // Scaled by 10^decimals, the rounded value is an integer: write it, then place the point.
  std::string scaled = digits.empty() ? "0" : digits;
  const int integerDigits = digits.empty() ? 1 : exponent + decimals;
  if (integerDigits > static_cast<int>(scaled.size()))
    scaled.append(integerDigits - scaled.size(), '0');
  if (static_cast<int>(scaled.size()) <= decimals)
    scaled.insert(0, decimals + 1 - scaled.size(), '0');
  return scaled;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// Copies a strictly formed number into `out` with '.' as separator; false when malformed.
bool Normalise(std::string_view text, char separator, std::string& out) {
  size_t i = 0;
  const size_t n = text.size();
  auto digits = [&] {
    size_t start = i;
    while (i < n && IsDigit(text[i])) out += text[i++];
    return i - start;
  };
  while (i < n && text[i] == ' ') ++i;
  if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
  size_t mantissa = digits();
  if (i < n && text[i] == separator) {
    out += '.';
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < n && (text[i] == 'e' || text[i] == 'E')) {
    out += 'e';
    ++i;
    if (i < n && (text[i] == '+' || text[i] == '-')) out += text[i++];
    if (digits() == 0) return false;
  }
  while (i < n && text[i] == ' ') ++i;
  return i == n;
}

// The decimal exponent of a normalised number's leading digit, plus one; negative for a number
// below 0.1. Only its sign matters, so the exponent saturates.
long DecimalMagnitude(std::string_view normalised) {
  constexpr long kSaturation = 100000;
  size_t i = normalised[0] == '-' || normalised[0] == '+' ? 1 : 0;
  long magnitude = 0;
  bool significant = false;
  for (; i < normalised.size() && IsDigit(normalised[i]); ++i) {
    significant = significant || normalised[i] != '0';
    if (significant) ++magnitude;
  }
  if (i < normalised.size() && normalised[i] == '.')
    for (++i; i < normalised.size() && IsDigit(normalised[i]); ++i) {
      if (significant) continue;
      if (normalised[i] != '0')
        significant = true;
      else
        --magnitude;
    }
  if (!significant) return 0;
  long exponent = 0;
  if (i < normalised.size() && normalised[i] == 'e') {
    const bool negative = normalised[++i] == '-';
    if (normalised[i] == '-' || normalised[i] == '+') ++i;
    for (; i < normalised.size(); ++i)
      exponent = std::min(kSaturation, exponent * 10 + (normalised[i] - '0'));
    if (negative) exponent = -exponent;
  }
  return magnitude + exponent;
}

} // namespace

std::string FormatGeneral(long double value, int precision, int exponentDigits) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  if (value == 0) return "0";
  const DecimalDigits d = RoundedDigits(std::fabs(value), precision);
  const char separator = DecimalSeparator();
  std::string text = (d.exponent >= -3 && d.exponent <= precision)
                         ? Plain(d, separator)
                         : Scientific(d, separator, exponentDigits);
  return value < 0 ? "-" + text : text;
}

std::string FormatFixed(long double value, int precision, int decimals) {
  if (std::isnan(value) || std::isinf(value) || value == 0) {
    if (value != 0) return FormatGeneral(value, precision, decimals);
    const std::string zeros(decimals > 0 ? decimals : 0, '0');
    return decimals > 0 ? "0" + std::string(1, DecimalSeparator()) + zeros : "0";
  }
  const long double magnitude = std::fabs(value);
  const DecimalDigits bySignificance = RoundedDigits(magnitude, precision);
  if (bySignificance.exponent > precision) return FormatGeneral(value, precision, decimals);
  const int kept = std::max(0, std::min(decimals, precision - bySignificance.exponent));
  std::string scaled = FixedDigits(magnitude, kept);
  if (decimals > kept) scaled.append(decimals - kept, '0');
  const int shown = std::max(decimals, 0);
  std::string text = scaled.substr(0, scaled.size() - shown);
  if (shown > 0) text += DecimalSeparator() + scaled.substr(scaled.size() - shown);
  const bool zero = text.find_first_not_of("0,.") == std::string::npos;
  return value < 0 && !zero ? "-" + text : text;
}

std::string FloatToStr(long double value) {
  return FormatGeneral(value, 15, 0);
}

std::optional<double> TryTextToFloat(std::string_view text) {
  std::string normalised;
  if (!Normalise(text, DecimalSeparator(), normalised)) return std::nullopt;
  const char* first = normalised.data();
  if (*first == '+') ++first;
  double value = 0;
  const auto [end, error] = std::from_chars(first, normalised.data() + normalised.size(), value);
  if (end != normalised.data() + normalised.size()) return std::nullopt;
  // Too small for a double: the nearest value is zero. Too large stays invalid.
  if (error == std::errc::result_out_of_range && DecimalMagnitude(normalised) < 0)
    return normalised[0] == '-' ? -0.0 : 0.0;
  if (error != std::errc()) return std::nullopt;
  return value;
}

double TextToFloat(std::string_view text) {
  if (const auto value = TryTextToFloat(text)) return *value;
  throw Exception("'" + std::string(text) + "' is not a valid floating point value");
}

} // namespace rtl
