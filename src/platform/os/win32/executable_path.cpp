/*
 * Asks the system for the running program's path, doubling the buffer from MAX_PATH until the name
 * fits.
 */
#include "platform/os/executable_path.h"

#include <windows.h>

#include <vector>

namespace os {

std::filesystem::path ExecutablePath() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // A length equal to the buffer size means the name was cut.
    if (length < name.size()) return std::filesystem::path(std::wstring(name.data(), length));
    name.resize(name.size() * 2);
  }
}

} // namespace os
