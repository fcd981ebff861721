#pragma once

#include "platform/vcl/Persistent.h"

#include <string>
#include <vector>

namespace vcl {

class TCollection;

// An item of a collection. It joins its collection in its constructor, so a descendant's
// constructor already counts it, and leaves it in its destructor, so a descendant's
// destructor still counts it.
class TCollectionItem : public TPersistent {
public:
  explicit TCollectionItem(TCollection& collection);
  ~TCollectionItem() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TCollection& Collection() const { return *collection_; }
  // Position in the collection.
  int Index() const;

  virtual std::string GetDisplayName() const;
  virtual void SetDisplayName(const std::string& value);

private:
  TCollection* collection_;
};

// A list of items that it owns and frees. Descendants create their own item class.
class TCollection : public TPersistent {
public:
  TCollection() = default;
  ~TCollection() override;

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  int Count() const { return static_cast<int>(items_.size()); }
  // Raises the list-index error for an index outside 0 .. Count - 1.
  TCollectionItem& Items(int index) const;
  TCollectionItem& Add();
  void Delete(int index);
  // Frees every item, the last one first.
  void Clear();

  // From another collection: replaces the items by new ones, each assigned from the
  // source's item at the same position.
  void Assign(const TPersistent* source) override;

protected:
  // A new item of the collection's item class; its constructor has joined the collection.
  virtual TCollectionItem& CreateItem() = 0;

private:
  friend class TCollectionItem;
  std::vector<TCollectionItem*> items_;
};

// A collection that knows the object it belongs to.
class TOwnedCollection : public TCollection {
public:
  explicit TOwnedCollection(TPersistent& owner) : owner_(&owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TPersistent& Owner() const { return *owner_; }

private:
  TPersistent* owner_;
};

} // namespace vcl
