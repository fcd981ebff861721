#include "platform/os/clock.h"

#include <windows.h>

namespace os {

std::uint32_t ClockTicks() {
  return GetTickCount();
}

void SleepMilliseconds(std::uint32_t milliseconds) {
  Sleep(milliseconds);
}

} // namespace os
