#include "platform/rtl/decimal_separator.h"

#include "platform/os/locale.h"

#include <atomic>

namespace rtl {
namespace {
std::atomic<char> separator{'\0'};
}

char DecimalSeparator() {
  char current = separator.load(std::memory_order_relaxed);
  if (current == '\0') {
    current = os::UserDecimalSeparator();
    separator.store(current, std::memory_order_relaxed);
  }
  return current;
}

void SetDecimalSeparator(char value) {
  separator.store(value, std::memory_order_relaxed);
}

} // namespace rtl
