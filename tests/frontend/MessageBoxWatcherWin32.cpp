/*
 * A background thread scans the top-level windows about every 20 ms, notes each message box of
 * this process and answers it, since the thread that opened the box is held up until then. The
 * mutex guards the texts and the answered set, which the watcher fills while Texts copies from
 * another thread.
 */
#include "MessageBoxWatcher.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace {

constexpr int kMessageTextId = 0xFFFF; // the static text of a message box

bool IsOurMessageBox(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  char className[16] = {};
  GetClassNameA(window, className, sizeof className);
  // "#32770" is the system's class for dialogs, so the process check keeps other programs' dialogs
  // out.
  return process == GetCurrentProcessId() && IsWindowVisible(window) &&
         std::string(className) == "#32770";
}

} // namespace

struct MessageBoxWatcher::State {
  static BOOL CALLBACK Visit(HWND window, LPARAM self) {
    if (IsOurMessageBox(window)) reinterpret_cast<State*>(self)->Answer(window);
    return TRUE;
  }

  std::mutex mutex;
  std::set<HWND> answered;
  std::vector<std::string> texts;
  std::atomic<bool> stop{false};
  std::thread thread;

  void Answer(HWND window) {
    std::lock_guard guard(mutex);
    // A box can still be open at the next scan; the set keeps it from being recorded twice.
    if (!answered.insert(window).second) return;
    char text[512] = {};
    GetDlgItemTextA(window, kMessageTextId, text, sizeof text);
    texts.emplace_back(text);
    PostMessageA(window, WM_COMMAND, IDOK, 0);
  }

  void Watch() {
    while (!stop) {
      EnumWindows(&Visit, reinterpret_cast<LPARAM>(this));
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
};

MessageBoxWatcher::MessageBoxWatcher() : state_(std::make_unique<State>()) {
  state_->thread = std::thread([state = state_.get()] { state->Watch(); });
}

MessageBoxWatcher::~MessageBoxWatcher() {
  state_->stop = true;
  // The thread uses the State by raw pointer, so it must end before state_ is freed.
  state_->thread.join();
}

std::vector<std::string> MessageBoxWatcher::Texts() {
  std::lock_guard guard(state_->mutex);
  return state_->texts;
}
