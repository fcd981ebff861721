#include "editor/BrovaneGUIProgramName.h"

std::string ShortProgramName(const std::string& name) {
  std::size_t start = 1;
  if (name.size() >= 19) {
    const std::size_t colon = name.find(':');
    if (colon != std::string::npos) start = colon + 1 + 2;
  }
  if (start > name.size()) return {};
  return name.substr(start - 1, start + 17);
}
