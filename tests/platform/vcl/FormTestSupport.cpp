#include "FormTestSupport.h"

#include "platform/os/clock.h"

#ifndef _WIN32
#include "platform/os/headless/window.h"
#endif

void FormTest::WaitForTicks(const int& ticks, int count, std::uint32_t intervalMs) {
  const int target = ticks + count;
  for (int round = 0; ticks < target && round < 1000; ++round) {
#ifdef _WIN32
    os::SleepMilliseconds(5);
    (void)intervalMs;
#else
    os::headless::AdvanceTimers(intervalMs);
#endif
    vcl::Application().ProcessMessages();
  }
}
