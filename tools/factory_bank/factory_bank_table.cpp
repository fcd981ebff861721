/*
 * Turns each row of the table into a program and stops at the first bad one. ReadFactoryBankTable
 * passes rows to ParseRow, which takes fields off the front of a shrinking view and checks them in
 * order. The helpers throw messages without a position, and the loop adds the line number. The
 * views point into the line buffer, so the finished program copies its name out before the next
 * line is read.
 */
#include "factory_bank_table.h"

#include "framework/DVSTFxFiles.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text between the cursor and the next '|' (or the end), the cursor moved past it.
std::string_view NextField(std::string_view& rest) {
  const auto bar = rest.find('|');
  const std::string_view field = rest.substr(0, bar);
  // With no bar left the rest becomes empty, so a missing field reads as empty text and fails its
  // own check in ParseRow.
  rest = bar == std::string_view::npos ? std::string_view{} : rest.substr(bar + 1);
  return Trimmed(field);
}

std::size_t ParseNumber(std::string_view text) {
  std::size_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty())
    throw std::runtime_error("bad program number");
  return number;
}

std::vector<float> ParseValues(std::string_view text) {
  std::vector<float> values;
  for (text = Trimmed(text); !text.empty(); text = Trimmed(text)) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The range test is negated so that NaN, which from_chars can read and which fails both
    // comparisons, is refused like 1.5.
    if (error != std::errc{} || !(value >= 0 && value <= 1))
      throw std::runtime_error("bad value '" + std::string(text.substr(0, text.find(' '))) + "'");
    values.push_back(value);
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    // Without this check "0.5.25" would pass as the two values 0.5 and .25.
    if (!text.empty() && text.front() != ' ' && text.front() != '\t')
      throw std::runtime_error("values must be separated by blanks");
  }
  if (values.size() != kFactoryParameterCount)
    throw std::runtime_error("expected " + std::to_string(kFactoryParameterCount) + " values");
  return values;
}

TFactoryProgram ParseRow(std::string_view row, std::size_t expectedNumber) {
  if (ParseNumber(NextField(row)) != expectedNumber)
    throw std::runtime_error("expected program " + std::to_string(expectedNumber));
  const std::string_view name = NextField(row);
  if (name.empty() || name.size() >= kProgramNameSize)
    throw std::runtime_error("a name needs 1 to " + std::to_string(kProgramNameSize - 1) +
                             " characters");
  TFactoryProgram program{std::string(name), ParseValues(NextField(row))};
  if (!row.empty()) throw std::runtime_error("expected three fields");
  return program;
}

} // namespace

std::vector<TFactoryProgram> ReadFactoryBankTable(std::istream& table) {
  std::vector<TFactoryProgram> programs;
  std::string line;
  for (int lineNumber = 1; std::getline(table, line); ++lineNumber) {
    const std::string_view row = Trimmed(line);
    if (row.empty() || row.front() == '#') continue;
    try {
      // The number expected is the count of programs read so far, so rows must run 0, 1, 2 without
      // gaps or repeats.
      programs.push_back(ParseRow(row, programs.size()));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
    }
  }
  return programs;
}
