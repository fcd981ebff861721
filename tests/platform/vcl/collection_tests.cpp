/*
 * Checks a collection through small item classes that write their creation and destruction into a
 * shared log. The log is declared before the collections, so it is still there when their
 * destructors write to it. Item names come from the count at creation, which makes it possible to
 * tell afterwards which item went and in what order. Further tests cover index errors and
 * assignment between collections.
 */
#include "platform/vcl/Collection.h"
#include "platform/vcl/ListError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TLog = std::vector<std::string>;

class TCountingItems;

// Writes the count its collection shows while it is constructed and destroyed.
class TCountingItem : public vcl::TCollectionItem {
public:
  TCountingItem(vcl::TCollection& collection, TLog* log);
  ~TCountingItem() override {
    // The item still counts itself here, because leaving the collection is left to the base
    // destructor, which runs later. The first of three items therefore logs "of 3".
    log_->push_back("destroyed " + Name + " of " + std::to_string(Collection().Count()));
  }

  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TCountingItem", &vcl::TCollectionItem::StaticClass()};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  void AssignTo(vcl::TPersistent* dest) const override {
    auto* item = dynamic_cast<TCountingItem*>(dest);
    // A destination of another class goes to the base version, which raises the conversion error.
    if (!item) return vcl::TCollectionItem::AssignTo(dest);
    item->Name = Name;
  }

  std::string Name;

private:
  TLog* log_;
};

// The base constructor has already added the item to the collection when the name is made, so the
// first item is called "1", not "0".
TCountingItem::TCountingItem(vcl::TCollection& collection, TLog* log)
    : vcl::TCollectionItem(collection), Name(std::to_string(collection.Count())), log_(log) {
  log_->push_back("created " + Name + " of " + std::to_string(collection.Count()));
}

class TCountingItems : public vcl::TCollection {
public:
  explicit TCountingItems(TLog* log) : log_(log) {}
  TCountingItem& Item(int index) const { return static_cast<TCountingItem&>(Items(index)); }

protected:
  vcl::TCollectionItem& CreateItem() override { return *new TCountingItem(*this, log_); }

private:
  TLog* log_;
};

class TOtherItem : public vcl::TCollectionItem {
public:
  using vcl::TCollectionItem::TCollectionItem;
  static const vcl::TClass& StaticClass() {
    static const vcl::TClass info{"TOtherItem", &vcl::TCollectionItem::StaticClass()};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }
};

class TOtherItems : public vcl::TCollection {
protected:
  vcl::TCollectionItem& CreateItem() override { return *new TOtherItem(*this); }
};

TEST(Collection, ItemsAreCountedInTheirConstructorsAndDestructors) {
  TLog log;
  {
    // The inner scope ends the collection before the log is compared. Delete(0) removes "1" while
    // three are counted, and the collection's end then takes the rest from the back: "3" of 2,
    // then "2" of 1.
    TCountingItems items(&log);
    items.Add();
    items.Add();
    items.Add();
    EXPECT_EQ(items.Item(2).Index(), 2);
    items.Delete(0);
    EXPECT_EQ(items.Item(0).Name, "2");
    EXPECT_EQ(items.Item(1).Index(), 1);
  }
  EXPECT_EQ(log, (TLog{"created 1 of 1", "created 2 of 2", "created 3 of 3", "destroyed 1 of 3",
                       "destroyed 3 of 2", "destroyed 2 of 1"}));
}

TEST(Collection, AnIndexOutsideTheItemsIsAListError) {
  TLog log;
  TCountingItems items(&log);
  items.Add();
  // With one item only index 0 is valid, so these are the nearest indexes on either side.
  for (int index : {-1, 1}) {
    try {
      items.Items(index);
      ADD_FAILURE() << index;
    } catch (const vcl::EListError& e) {
      EXPECT_EQ(e.Message(), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  EXPECT_THROW(items.Delete(1), vcl::EListError);
}

TEST(Collection, AssignmentReplacesTheItemsByCopiesOfTheSources) {
  TLog log;
  TCountingItems source(&log), target(&log);
  source.Add().SetDisplayName("ignored");
  source.Add();
  target.Add();
  target.Add();
  target.Add();
  source.Item(0).Name = "a";
  source.Item(1).Name = "b";
  target.Assign(&source);
  ASSERT_EQ(target.Count(), 2);
  EXPECT_EQ(target.Item(0).Name, "a");
  EXPECT_EQ(target.Item(1).Name, "b");
  // Assigning a collection to itself must not clear the items it is about to copy.
  target.Assign(&target);
  EXPECT_EQ(target.Count(), 2);
}

TEST(Collection, AnItemOfAnotherClassRefusesTheAssignment) {
  TLog log;
  TCountingItems counting(&log);
  TOtherItems other;
  counting.Add();
  other.Add();
  try {
    // TOtherItem has no AssignTo of its own, so the base version refuses and names the source
    // class first, then the target's. A null source is reported as "nil" below.
    counting.Assign(&other);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TOtherItem to a TCountingItem");
  }
  try {
    other.Items(0).Assign(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a nil to a TOtherItem");
  }
}

} // namespace
