/*
 * Wraps a std::recursive_mutex, so one thread may nest Enter calls, and each Enter or successful
 * TryEnter needs its own Leave.
 */
#include "platform/os/recursive_lock.h"

#include <mutex>

namespace os {

class RecursiveLock::Impl {
public:
  std::recursive_mutex mutex;
};

RecursiveLock::RecursiveLock() : impl_(std::make_unique<Impl>()) {}
RecursiveLock::~RecursiveLock() = default;

void RecursiveLock::Enter() {
  impl_->mutex.lock();
}
bool RecursiveLock::TryEnter() {
  return impl_->mutex.try_lock();
}
void RecursiveLock::Leave() {
  impl_->mutex.unlock();
}

} // namespace os
