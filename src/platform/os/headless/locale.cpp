/*
 * Answers the decimal separator from one atomic character, which a test can replace at any time.
 */
#include "platform/os/locale.h"

#include "platform/os/headless/locale.h"

#include <atomic>

namespace os {
namespace {
std::atomic<char> userSeparator{'.'};
}

char UserDecimalSeparator() {
  return userSeparator.load();
}

void headless::SetUserDecimalSeparator(char separator) {
  userSeparator.store(separator);
}

} // namespace os
