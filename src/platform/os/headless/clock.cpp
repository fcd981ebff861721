/*
 * Counts time by the steady clock, so setting the wall clock doesn't move the ticks, and sleeps
 * the calling thread.
 */
#include "platform/os/clock.h"

#include <chrono>
#include <thread>

namespace os {

std::uint32_t ClockTicks() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
  return static_cast<std::uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

void SleepMilliseconds(std::uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace os
