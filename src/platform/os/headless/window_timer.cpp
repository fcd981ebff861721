#include "platform/os/window_timer.h"

#include "platform/os/headless/window_table.h"

namespace os {

bool SetWindowTimer(WindowHandle window, std::uintptr_t id, std::uint32_t intervalMs) {
  std::lock_guard guard(headless::Windows().mutex);
  headless::WindowEntry* entry = headless::LiveEntry(window);
  if (!entry) return false;
  entry->timers[id] = {intervalMs, 0, false};
  return true;
}

void KillWindowTimer(WindowHandle window, std::uintptr_t id) {
  std::lock_guard guard(headless::Windows().mutex);
  if (headless::WindowEntry* entry = headless::LiveEntry(window)) entry->timers.erase(id);
}

void headless::AdvanceTimers(std::uint32_t milliseconds) {
  std::lock_guard guard(Windows().mutex);
  for (auto& [handle, entry] : Windows().windows)
    for (auto& [id, timer] : entry.timers) {
      if (timer.interval == 0) continue;
      const std::uint64_t elapsed = std::uint64_t{timer.elapsed} + milliseconds;
      if (elapsed >= timer.interval) timer.due = true;
      timer.elapsed = static_cast<std::uint32_t>(elapsed % timer.interval);
    }
}

} // namespace os
