#include "platform/os/message_pump.h"

#include "platform/os/headless/window_table.h"

#include <utility>
#include <vector>

namespace os {
namespace {

// Takes the paint and timer messages that are waiting, in the order of the windows.
std::vector<std::pair<WindowHandle, std::pair<std::uint32_t, std::uintptr_t>>> TakePending() {
  std::lock_guard guard(headless::Windows().mutex);
  std::vector<std::pair<WindowHandle, std::pair<std::uint32_t, std::uintptr_t>>> pending;
  for (auto& [handle, entry] : headless::Windows().windows) {
    if (entry.state.destroyed) continue;
    for (auto& [id, timer] : entry.timers)
      if (std::exchange(timer.due, false)) pending.push_back({handle, {kWmTimer, id}});
    if (std::exchange(entry.needsPaint, false)) {
      ++entry.state.paints;
      pending.push_back({handle, {kWmPaint, 0}});
    }
  }
  return pending;
}

// A tick may ask for a paint, which then follows in the same step; the bound stops a window
// that asks for a paint from every paint.
constexpr int kMaxRounds = 16;

} // namespace

void ProcessPendingMessages() {
  for (int round = 0; round < kMaxRounds; ++round) {
    const auto pending = TakePending();
    if (pending.empty()) return;
    for (const auto& [window, message] : pending)
      headless::Deliver(window, message.first, message.second, 0);
  }
}

} // namespace os
