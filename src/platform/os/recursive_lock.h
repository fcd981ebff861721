#pragma once

#include <memory>

namespace os {

// A lock that the thread holding it may take again (a critical section on Windows).
class RecursiveLock {
public:
  RecursiveLock();
  ~RecursiveLock();
  RecursiveLock(const RecursiveLock&) = delete;
  RecursiveLock& operator=(const RecursiveLock&) = delete;

  void Enter();
  bool TryEnter();
  void Leave();

private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

} // namespace os
