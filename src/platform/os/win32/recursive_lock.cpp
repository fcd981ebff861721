/*
 * A lock over a Windows critical section. The thread that holds it may enter again, and every
 * successful Enter or TryEnter needs a Leave from that same thread.
 */
#include "platform/os/recursive_lock.h"

#include <windows.h>

namespace os {

class RecursiveLock::Impl {
public:
  Impl() { InitializeCriticalSection(&section); }
  // No thread may still hold the section here.
  ~Impl() { DeleteCriticalSection(&section); }
  CRITICAL_SECTION section;
};

RecursiveLock::RecursiveLock() : impl_(std::make_unique<Impl>()) {}
RecursiveLock::~RecursiveLock() = default;

void RecursiveLock::Enter() {
  EnterCriticalSection(&impl_->section);
}
bool RecursiveLock::TryEnter() {
  return TryEnterCriticalSection(&impl_->section) != 0;
}
void RecursiveLock::Leave() {
  LeaveCriticalSection(&impl_->section);
}

} // namespace os
