/*
 * Waits until a live tick counter has risen by the given count, pumping messages on Windows and
 * stepping simulated timers elsewhere.
 */
#include "FormTestSupport.h"

#ifdef _WIN32
#include "support/WaitFor.h"

#include <string>
#else
#include "platform/os/headless/window.h"
#endif

void FormTest::WaitForTicks(const int& ticks, int count, std::uint32_t intervalMs) {
  const int target = ticks + count;
#ifdef _WIN32
  (void)intervalMs;
  EXPECT_TRUE(PumpUntil([&] { return ticks >= target; }, std::to_string(count) + " timer ticks"));
#else
  // The limit of 1000 rounds ends the wait when no timer ticks.
  for (int round = 0; ticks < target && round < 1000; ++round) {
    os::headless::AdvanceTimers(intervalMs);
    vcl::Application().ProcessMessages();
  }
#endif
}
