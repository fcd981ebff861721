#include "WaitFor.h"

#include "platform/os/message_pump.h"

#include <chrono>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

constexpr auto kDeadline = std::chrono::seconds(30);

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

::testing::AssertionResult PumpUntil(const std::function<bool()>& done, const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  for (;;) {
    os::ProcessPendingMessages();
    if (done()) return ::testing::AssertionSuccess();
    if (std::chrono::steady_clock::now() > deadline)
      return ::testing::AssertionFailure() << "still waiting after 30 s for " << what;
    AwaitSomething();
  }
}
