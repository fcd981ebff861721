/*
 * Checks when a data module fires OnCreate and OnDestroy, and where exceptions from these handlers
 * end up. The module's handlers, its destructor and the application's exception handler write into
 * one log in the fixture, so a single comparison shows the whole order.
 */
#include "platform/vcl/Application.h"
#include "platform/vcl/DataModule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// A data module whose handlers come with its construction, as a description would give them.
class TLoggingDataModule : public vcl::TDataModule {
public:
  TLoggingDataModule(vcl::TComponent* owner, TLog* log, bool failing)
      : vcl::TDataModule(owner), log_(log) {
    OnCreate = [this, failing](vcl::TObject*) {
      log_->push_back("OnCreate");
      if (failing) throw rtl::Exception("create failed");
    };
    OnDestroy = [this, failing](vcl::TObject*) {
      // Reading a member of the descendant shows that OnDestroy runs while the object is still
      // whole.
      log_->push_back("OnDestroy " + std::to_string(Alive));
      if (failing) throw rtl::Exception("destroy failed");
    };
  }
  ~TLoggingDataModule() override { log_->push_back("destroyed"); }

  // A part of the descendant that OnDestroy may still use.
  int Alive = 1;

private:
  TLog* log_;
};

class DataModule : public ::testing::Test {
protected:
  void SetUp() override {
    vcl::Application().OnException = [this](vcl::TObject* sender, const std::exception& e) {
      // A "?" at the end of an entry marks a sender other than the expected one, so the log
      // comparison checks the sender too.
      log_.push_back(std::string("handled ") + e.what() + (sender == expectedSender_ ? "" : "?"));
    };
  }
  // The handler captures the fixture and must not outlive it in the application.
  void TearDown() override { vcl::Application().OnException = nullptr; }

  TLog log_;
  vcl::TObject* expectedSender_ = nullptr;
};

TEST_F(DataModule, FiresOnCreateOnceCompleteAndOnDestroyBeforeTearingDown) {
  auto* module = vcl::Create<TLoggingDataModule>(nullptr, &log_, false);
  EXPECT_EQ(log_, TLog{"OnCreate"});
  vcl::Free(module);
  EXPECT_EQ(log_, (TLog{"OnCreate", "OnDestroy 1", "destroyed"}));
}

TEST_F(DataModule, HandlerExceptionsGoToTheApplication) {
  // Built with new and completed by hand, because the expected sender has to be known before
  // OnCreate throws. vcl::Create would return the pointer too late for that.
  auto* module = new TLoggingDataModule(nullptr, &log_, true);
  expectedSender_ = module;
  module->AfterConstruction();
  vcl::Free(module);
  EXPECT_EQ(log_, (TLog{"OnCreate", "handled create failed", "OnDestroy 1",
                        "handled destroy failed", "destroyed"}));
}

TEST_F(DataModule, WithTheOldOrderCompletingLeavesOnCreateToTheDescendant) {
  auto* module = new TLoggingDataModule(nullptr, &log_, false);
  // Has to be set before AfterConstruction, which reads it to decide whether to fire OnCreate.
  // OnDestroy still fires on freeing.
  module->OldCreateOrder = true;
  module->AfterConstruction();
  EXPECT_TRUE(log_.empty());
  vcl::Free(module);
  EXPECT_EQ(log_, (TLog{"OnDestroy 1", "destroyed"}));
}

TEST_F(DataModule, AModuleOwnedByTheApplicationLeavesItWhenFreed) {
  vcl::Create<TLoggingDataModule>(&vcl::Application(), &log_, false);
  ASSERT_EQ(vcl::Application().ComponentCount(), 1);
  vcl::Free(vcl::Application().Components(0));
  EXPECT_EQ(vcl::Application().ComponentCount(), 0);
  EXPECT_EQ(log_, (TLog{"OnCreate", "OnDestroy 1", "destroyed"}));
}

} // namespace
