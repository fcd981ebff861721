#pragma once

// What the form tests share: a recorder of the exceptions that reach the application, and a
// way to let a timer's time pass on either target.

#include "platform/vcl/Application.h"
#include "platform/vcl/Timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FormTest : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::Application().OnException = [this](vcl::TObject*, const std::exception& e) {
      exceptions_.push_back(e.what());
    };
  }
  void TearDown() override { vcl::Application().OnException = nullptr; }

  // Runs the message pump until the timer has ticked count times more than before (headless,
  // letting the timers' time pass); a timer that does not tick fails the test.
  void WaitForTicks(const int& ticks, int count, std::uint32_t intervalMs);

  std::vector<std::string> exceptions_;
};
