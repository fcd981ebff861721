#pragma once

#include <exception>
#include <string>

namespace rtl {

// The general exception class: the program's own failures carry a fixed English message.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

private:
  std::string message_;
};

} // namespace rtl
