/*
 * Cuts a text to fit a host's buffer and ends it with a zero.
 */
#include "framework/DVSTText.h"

#include <algorithm>
#include <cstring>

void CopyVstText(std::string_view text, char* destination, std::size_t size) {
  if (!destination || size == 0) return;
  // size is at least 1 here, so size - 1 cannot wrap round.
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(destination, text.data(), length);
  destination[length] = 0;
}
