/*
 * Invents a handle for each plain window and keeps a record that destruction only marks. One mutex
 * guards the records and the handle counter.
 */
#include "platform/os/headless/plain_window.h"

#include <algorithm>
#include <mutex>

namespace os {
namespace {

std::mutex mutex;
std::vector<headless::PlainWindow> windows;
// ClearPlainWindows doesn't reset this, so a handle from before it can't match a newer window. The
// first window gets 0x1010, the next 0x1020.
std::uintptr_t lastHandle = 0x1000;

} // namespace

WindowHandle CreatePlainWindow(const PlainWindowOptions& options) {
  std::lock_guard guard(mutex);
  lastHandle += 0x10;
  const auto handle = reinterpret_cast<WindowHandle>(lastHandle);
  windows.push_back({handle, options, false});
  return handle;
}

void DestroyPlainWindow(WindowHandle window) {
  std::lock_guard guard(mutex);
  const auto found = std::find_if(windows.begin(), windows.end(), [window](const auto& w) {
    return w.handle == window && !w.destroyed;
  });
  // A handle that is unknown or already destroyed changes nothing.
  if (found != windows.end()) found->destroyed = true;
}

std::vector<headless::PlainWindow> headless::PlainWindows() {
  std::lock_guard guard(mutex);
  // A copy, so windows created or destroyed later don't show in it.
  return windows;
}

void headless::ClearPlainWindows() {
  std::lock_guard guard(mutex);
  windows.clear();
}

} // namespace os
