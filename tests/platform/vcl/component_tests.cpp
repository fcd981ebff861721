/*
 * Checks the life of components: construction in two steps, ownership, names, class information
 * and the notices sent when a component goes. The helper components write what happens to them
 * into logs or lists held by the test, so that the order can be compared after the objects are
 * gone. vcl::Create runs AfterConstruction once the constructor is done, and vcl::Free runs
 * BeforeDestruction ahead of the destructor. The notification tests free both sides in turn, or
 * register again in the middle of a notice, to show that each loss is told once.
 */
#include "platform/vcl/Component.h"
#include "platform/vcl/ListError.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

// Writes its construction steps and its end into a log that outlives it.
class TLoggingComponent : public vcl::TComponent {
public:
  TLoggingComponent(vcl::TComponent* owner, TLog* log, std::string name,
                    bool failToComplete = false)
      : vcl::TComponent(owner), log_(log), failToComplete_(failToComplete) {
    // The name must be set before the first Write, which puts it in front of each entry. If
    // SetName throws on a clash, nothing is logged, and this class's destructor does not run, as
    // the object was never fully constructed.
    SetName(std::move(name));
    Write("constructed");
  }
  ~TLoggingComponent() override { Write("destroyed"); }

  void AfterConstruction() override {
    // The entry is written before the throw, so a failed completion still shows as "completed" in
    // the log.
    Write("completed");
    if (failToComplete_) throw std::runtime_error("incomplete");
  }
  void BeforeDestruction() override { Write("freeing"); }

private:
  void Write(const std::string& what) { log_->push_back(Name() + " " + what); }

  TLog* log_;
  bool failToComplete_;
};

TEST(Component, CreateCompletesTheObjectOnceItIsConstructed) {
  TLog log;
  vcl::Free(vcl::Create<TLoggingComponent>(nullptr, &log, "A"));
  EXPECT_EQ(log, (TLog{"A constructed", "A completed", "A freeing", "A destroyed"}));
}

TEST(Component, AnObjectThatFailsToCompleteIsDestroyedAndLeavesItsOwner) {
  TLog log;
  vcl::TComponent owner(nullptr);
  EXPECT_THROW(vcl::Create<TLoggingComponent>(&owner, &log, "A", true), std::runtime_error);
  // There is no "A freeing" entry: an object that failed to complete is destroyed without
  // BeforeDestruction. The destructor also takes it out of the owner's list, which ends up empty.
  EXPECT_EQ(log, (TLog{"A constructed", "A completed", "A destroyed"}));
  EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Component, TheOwnerFreesWhatItOwnsTheLastOneFirst) {
  TLog log;
  auto* owner = vcl::Create<TLoggingComponent>(nullptr, &log, "Owner");
  vcl::Create<TLoggingComponent>(owner, &log, "First");
  vcl::Create<TLoggingComponent>(owner, &log, "Second");
  // Drops the construction entries, so the comparison below covers the freeing alone.
  log.clear();
  vcl::Free(owner);
  // "Owner destroyed" comes before the owned components' entries because the derived destructor
  // body logs first and the TComponent destructor then frees them.
  EXPECT_EQ(log, (TLog{"Owner freeing", "Owner destroyed", "Second freeing", "Second destroyed",
                       "First freeing", "First destroyed"}));
}

TEST(Component, AComponentFreedOnItsOwnLeavesItsOwner) {
  TLog log;
  vcl::TComponent owner(nullptr);
  auto* first = vcl::Create<TLoggingComponent>(&owner, &log, "First");
  auto* second = vcl::Create<TLoggingComponent>(&owner, &log, "Second");
  vcl::Free(first);
  ASSERT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(owner.Components(0), second);
  EXPECT_EQ(second->Owner(), &owner);
  EXPECT_EQ(owner.FindComponent("Second"), second);
  EXPECT_EQ(owner.FindComponent("First"), nullptr);
  // An empty name finds nothing.
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(Component, AnIndexOutsideTheComponentsIsAListError) {
  vcl::TComponent owner(nullptr);
  vcl::TComponent child(&owner);
  for (int index : {-1, 1}) {
    try {
      owner.Components(index);
      ADD_FAILURE() << index;
    } catch (const vcl::EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
}

TEST(Component, ClassInformationNamesTheClassAndItsAncestors) {
  vcl::TComponent component(nullptr);
  EXPECT_EQ(component.ClassName(), "TComponent");
  EXPECT_TRUE(component.ClassType().InheritsFrom(vcl::TPersistent::StaticClass()));
  EXPECT_TRUE(component.ClassType().InheritsFrom(vcl::TObject::StaticClass()));
  EXPECT_FALSE(vcl::TPersistent::StaticClass().InheritsFrom(vcl::TComponent::StaticClass()));
}

TEST(Component, NamesAreFoundThroughTheOwnerAndUniqueWithinIt) {
  TLog log;
  vcl::TComponent owner(nullptr);
  auto* first = new TLoggingComponent(&owner, &log, "ParamBar0");
  EXPECT_EQ(owner.FindComponent("ParamBar0"), first);
  EXPECT_EQ(owner.FindComponent("ParamBar1"), nullptr);
  // The constructor throws inside SetName, after the TComponent part was built. Unwinding destroys
  // that part, which leaves the owner with its one earlier component.
  EXPECT_THROW(TLoggingComponent(&owner, &log, "ParamBar0"), vcl::EComponentError);
  EXPECT_EQ(owner.ComponentCount(), 1);
  first->SetName("ParamBar0"); // its own name again is no clash
  vcl::TComponent other(nullptr);
  // The same name is free under another owner. The temporary ends with the statement, before its
  // owner does.
  EXPECT_NO_THROW(TLoggingComponent(&other, &log, "ParamBar0"));
}

// Writes down which components it heard going.
class TWatcher : public vcl::TComponent {
public:
  explicit TWatcher(std::vector<vcl::TComponent*>* heard)
      : vcl::TComponent(nullptr), heard_(heard) {}

protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override {
    // Insertions are ignored, so the list holds removals alone. Its pointers may refer to freed
    // objects and are compared, never followed.
    if (operation == vcl::TOperation::opRemove) heard_->push_back(component);
  }

private:
  std::vector<vcl::TComponent*>* heard_;
};

TEST(FreeNotification, EitherSideHearsOnceWhenTheOtherGoes) {
  for (const bool watchedGoesFirst : {true, false}) {
    SCOPED_TRACE(watchedGoesFirst);
    std::vector<vcl::TComponent*> heardByWatcher, heardByWatched;
    auto* watcher = vcl::Create<TWatcher>(&heardByWatcher);
    auto* watched = vcl::Create<TWatcher>(&heardByWatched);
    watched->FreeNotification(watcher);
    // The second registration is a deliberate duplicate, which must not lead to a second notice.
    watched->FreeNotification(watcher);
    vcl::TComponent* first = watchedGoesFirst ? watched : watcher;
    vcl::TComponent* second = watchedGoesFirst ? watcher : watched;
    vcl::Free(first);
    vcl::Free(second);
    // If the watched one goes first, the watcher hears of it, and freeing the watcher afterwards
    // tells nobody. In the other order the watched one hears instead. The sum is 1 either way.
    EXPECT_EQ(heardByWatcher.size() + heardByWatched.size(), 1u);
    EXPECT_EQ((watchedGoesFirst ? heardByWatcher : heardByWatched),
              std::vector<vcl::TComponent*>{first});
  }
}

TEST(FreeNotification, ARemovedNotificationTellsNothing) {
  std::vector<vcl::TComponent*> heard;
  vcl::TOwnedPtr<TWatcher> watcher(vcl::Create<TWatcher>(&heard));
  auto* owner = vcl::Create<vcl::TComponent>(nullptr);
  auto* watched = vcl::Create<vcl::TComponent>(owner);
  auto* other = vcl::Create<vcl::TComponent>(owner);
  watched->FreeNotification(watcher.get());
  other->FreeNotification(watcher.get());
  // Both components go with the owner, but this one has withdrawn its registration, so the watcher
  // must hear of the other alone.
  other->RemoveFreeNotification(watcher.get());
  vcl::Free(owner);
  EXPECT_EQ(heard, std::vector<vcl::TComponent*>{watched}) << "an owned one tells as it goes";
}

// Registers once more inside its Notification: with the component it names, which is going.
// It stops after a few turns, so that a class library that serves it again and again shows.
class TRegisteringWatcher : public vcl::TComponent {
public:
  TRegisteringWatcher() : vcl::TComponent(nullptr) {}

  vcl::TComponent* registerWith = nullptr; // nil: with the one that went
  int heard = 0;

protected:
  void Notification(vcl::TComponent* component, vcl::TOperation) override {
    // The limit ends a runaway exchange: if registrations were served again and again, heard would
    // reach 4 and stop there, failing the test instead of hanging it.
    if (++heard > 3) return;
    (registerWith ? registerWith : component)->FreeNotification(this);
  }
};

TEST(FreeNotification, AComponentThatIsGoingTakesNoRegistration) {
  {
    SCOPED_TRACE("the one that goes, again");
    TRegisteringWatcher watcher;
    auto* watched = vcl::Create<vcl::TComponent>(nullptr);
    watched->FreeNotification(&watcher);
    vcl::Free(watched);
    EXPECT_EQ(watcher.heard, 1);
  }
  {
    SCOPED_TRACE("its owner, which is freeing it");
    auto* watcher = vcl::Create<TRegisteringWatcher>();
    auto* owner = vcl::Create<vcl::TComponent>(nullptr);
    auto* watched = vcl::Create<vcl::TComponent>(owner);
    // Freeing the owner frees the watched component, whose notice makes the watcher register with
    // the owner in the middle of its destruction. That registration must be dropped, or the
    // watcher would be told a second time.
    watcher->registerWith = owner;
    watched->FreeNotification(watcher);
    vcl::Free(owner);
    EXPECT_EQ(watcher->heard, 1);
    vcl::Free(watcher); // would walk to the freed owner
  }
}

} // namespace
