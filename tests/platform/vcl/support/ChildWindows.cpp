#include "ChildWindows.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include "platform/os/headless/window.h"
#endif

#if defined(_WIN32)

namespace {

struct Search {
  HWND parent;
  std::vector<os::WindowHandle> found;
};

// EnumChildWindows walks every descendant; only the direct children count.
BOOL CALLBACK Collect(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<Search*>(data);
  if (GetParent(window) == search.parent) search.found.push_back(window);
  return TRUE;
}

} // namespace

std::vector<os::WindowHandle> ChildWindows(os::WindowHandle parent) {
  Search search{static_cast<HWND>(parent), {}};
  EnumChildWindows(search.parent, &Collect, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

#else

std::vector<os::WindowHandle> ChildWindows(os::WindowHandle parent) {
  std::vector<os::WindowHandle> found;
  for (const os::headless::WindowState& state : os::headless::WindowStates())
    if (!state.destroyed && state.child && state.parent == parent) found.push_back(state.handle);
  return found;
}

#endif
