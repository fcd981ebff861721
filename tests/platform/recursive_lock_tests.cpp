/*
 * Enters a lock twice on one thread and checks that another can take it only after two calls to
 * Leave.
 */
#include "platform/os/recursive_lock.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(RecursiveLock, OwnerReentersOthersWait) {
  os::RecursiveLock lock;
  lock.Enter();
  lock.Enter();
  bool otherGotIt = true;
  // Needs its own thread, since the owner would simply re-enter.
  std::thread([&] { otherGotIt = lock.TryEnter(); }).join();
  EXPECT_FALSE(otherGotIt);
  lock.Leave();
  lock.Leave();
  std::thread([&] {
    otherGotIt = lock.TryEnter();
    if (otherGotIt) lock.Leave();
  }).join();
  EXPECT_TRUE(otherGotIt);
}

} // namespace
