/*
 * Checks the conversions between numbers and text. FloatToStr, FormatGeneral and FormatFixed
 * produce text, while TryTextToFloat and TextToFloat read it and differ in how they report bad
 * input: an empty optional or an exception. Both directions use one process-wide decimal
 * separator, so each test sets the one it needs and the fixture restores the previous one.
 */
#include "platform/rtl/decimal_separator.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/float_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace {

class FloatText : public ::testing::Test {
protected:
  void SetUp() override { saved_ = rtl::DecimalSeparator(); }
  void TearDown() override { rtl::SetDecimalSeparator(saved_); }
  char saved_ = '.';
};

TEST_F(FloatText, FloatToStrUsesFifteenSignificantDigits) {
  rtl::SetDecimalSeparator('.');
  // 6.3f shows the rounding error of the float because fifteen digits are more than it carries.
  // Plain notation ends where a sixteenth digit before the separator would be needed (1E15) and,
  // for small values, between 0.0001 and 1E-5.
  const struct {
    long double value;
    const char* text;
  } cases[] = {
      {1000, "1000"},
      {6.3f, "6.30000019073486"},
      {0, "0"},
      {-2.5, "-2.5"},
      {0.0001L, "0.0001"},
      {0.00001L, "1E-5"},
      {1e14L, "100000000000000"},
      {1e15L, "1E15"},
      {1e16L, "1E16"},
      {123456789012345678.0L, "1.23456789012346E17"},
      {0.999999999999999999L, "1"},
      {20000, "20000"},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::FloatToStr(c.value), c.text);
}

TEST_F(FloatText, GeneralFormRoundsHalvesAwayFromZero) {
  rtl::SetDecimalSeparator('.');
  // Here digits is the least number of exponent digits: 99.7 rounds to 100 at precision 2, which
  // needs three places, so it becomes 1E02. A value of 5 pads nothing, as 1.23E4 shows. 0.125 is
  // exact in binary and therefore a true half; rounding to even would give 0.12.
  const struct {
    long double value;
    int precision, digits;
    const char* text;
  } cases[] = {
      {1.5L, 3, 2, "1.5"},       {300, 3, 2, "300"},      {99.7L, 2, 2, "1E02"},
      {0.00002L, 2, 2, "2E-05"}, {0.125L, 2, 0, "0.13"},  {-0.125L, 2, 0, "-0.13"},
      {0.05L, 3, 0, "0.05"},     {12345, 3, 5, "1.23E4"}, {0.000999L, 3, 1, "0.000999"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::FormatGeneral(c.value, c.precision, c.digits), c.text) << c.text;
}

TEST_F(FloatText, FixedFormKeepsTheFewerDigitsAndPadsItsDecimals) {
  rtl::SetDecimalSeparator('.');
  // The value is rounded to whichever limit leaves fewer digits, then padded with zeros. 123.4
  // keeps three significant digits, 123, and is written 123.0. 999.6 rounds to 1000, which has
  // more places than the precision allows, and so turns to 1E3.
  const struct {
    long double value;
    int precision, decimals;
    const char* text;
  } cases[] = {
      {12.34L, 3, 1, "12.3"},  {0, 3, 1, "0.0"},        {999.6L, 3, 0, "1E3"},
      {123.4L, 3, 1, "123.0"}, {99.96L, 3, 1, "100.0"}, {0.05L, 3, 1, "0.1"},
      {0.04L, 3, 1, "0.0"},    {2.3456L, 3, 2, "2.35"}, {18, 3, 1, "18.0"},
      {1.0005L, 3, 2, "1.00"}, {55.23L, 3, 0, "55"},    {1234.5L, 3, 1, "1.23E3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rtl::FormatFixed(c.value, c.precision, c.decimals), c.text) << c.text;
}

TEST_F(FloatText, UsesTheLocaleSeparatorBothWays) {
  rtl::SetDecimalSeparator(',');
  EXPECT_EQ(rtl::FloatToStr(6.3f), "6,30000019073486");
  EXPECT_EQ(rtl::FormatFixed(12.34L, 3, 1), "12,3");
  EXPECT_EQ(rtl::TryTextToFloat("12,5"), 12.5);
  EXPECT_FALSE(rtl::TryTextToFloat("12.5"));
}

TEST_F(FloatText, TextToFloatIsStrict) {
  rtl::SetDecimalSeparator('.');
  // Spaces around the number are accepted, a tab is not. "inf", "nan" and "0x10" are refused
  // although the C function strtod reads them.
  const struct {
    const char* text;
    std::optional<double> value;
  } cases[] = {
      {"1000", 1000}, {" -2.5 ", -2.5}, {"+3", 3},    {".5", 0.5}, {"5.", 5},
      {"1e3", 1000},  {"1E-2", 0.01},   {"", {}},     {"-", {}},   {".", {}},
      {"inf", {}},    {"nan", {}},      {"0x10", {}}, {"1e", {}},  {"1.2.3", {}},
      {"12a", {}},    {"1e999", {}},    {"\t1", {}},  {"1 2", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(rtl::TryTextToFloat(c.text), c.value) << c.text;
}

TEST_F(FloatText, NumbersBelowTheDoubleRangeAreZeroAndAboveItInvalid) {
  rtl::SetDecimalSeparator('.');
  // 1e-401 and 1e400 written without an exponent, so the range has to be judged from the digits
  // themselves.
  const std::string tinyFraction = "0." + std::string(400, '0') + "1";
  const std::string hugeInteger = "1" + std::string(400, '0');
  // The smallest double is about 4.94e-324. 2.47e-324 lies just under half of it and becomes 0,
  // 3e-324 lies above half and rounds up to it. Mantissa and exponent count together: 0e999 is 0,
  // and 0.0001e400 is 1e396 and still too large. The longest exponents do not fit 32 bits.
  const struct {
    std::string text;
    std::optional<double> value;
  } cases[] = {
      {"1e-391", 0},      {"-1e-400", -0.0},
      {"2.47e-324", 0},   {"3e-324", std::numeric_limits<double>::denorm_min()},
      {"1e-310", 1e-310}, {tinyFraction, 0},
      {"100000e-400", 0}, {"1e-99999999999", 0},
      {"0e999", 0},       {"1e999", {}},
      {"-1e999", {}},     {hugeInteger, {}},
      {"0.0001e400", {}}, {"1e99999999999", {}},
  };
  for (const auto& c : cases) {
    const std::optional<double> value = rtl::TryTextToFloat(c.text);
    EXPECT_EQ(value, c.value) << c.text;
    // -0.0 == 0.0 holds, so the comparison above cannot tell a lost sign.
    if (value && c.value) {
      EXPECT_EQ(std::signbit(*value), std::signbit(*c.value)) << c.text;
    }
  }
}

TEST_F(FloatText, TextToFloatRaisesOnBadText) {
  try {
    rtl::TextToFloat("abc");
    FAIL();
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid floating point value");
  }
}

} // namespace
