#include "WaitFor.h"

#include "platform/os/message_pump.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

// Until a message arrives or a moment has passed, when the state may have changed by itself
// (the pointer's position, another thread's work).
void AwaitSomething() {
#ifdef _WIN32
  MsgWaitForMultipleObjectsEx(0, nullptr, 10, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
#else
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
#endif
}

} // namespace

::testing::AssertionResult PumpUntil(const std::function<bool()>& done, const std::string& what,
                                     std::chrono::seconds deadline) {
  const auto end = std::chrono::steady_clock::now() + deadline;
  for (;;) {
    os::ProcessPendingMessages();
    if (done()) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() > end)
      return ::testing::AssertionFailure()
             << "still waiting after " << deadline.count() << " s for " << what;
    AwaitSomething();
  }
}
