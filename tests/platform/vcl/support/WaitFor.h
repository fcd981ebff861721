#pragma once

// Waits in tests on a state that the next step needs (a paint done, the pointer where it was
// put, a menu shown), never on time: the thread's messages run, paints and timers included,
// until the state holds. A state that comes late on a loaded machine is waited for; one that
// never comes fails with what was awaited once a generous deadline has passed.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

::testing::AssertionResult PumpUntil(const std::function<bool()>& done, const std::string& what,
                                     std::chrono::seconds deadline = std::chrono::seconds(30));
