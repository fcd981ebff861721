#pragma once

#include "platform/vcl/Collection.h"

namespace vcl {

// In which order a collection frees its items when it is destroyed.
enum class TFreeOrder { LastFirst, FirstToLast };

// An owned collection whose items are all of class `ItemT` and whose owner is an `OwnerT`.
// `CollectionT` is the class that derives from it (each item is constructed with it).
template <typename CollectionT, typename ItemT, typename OwnerT,
          TFreeOrder Order = TFreeOrder::LastFirst>
class TTypedCollection : public TOwnedCollection {
public:
  explicit TTypedCollection(OwnerT& owner) : TOwnedCollection(owner), owner_(&owner) {}
  ~TTypedCollection() override {
    if constexpr (Order == TFreeOrder::FirstToLast)
      while (Count() > 0) Delete(0);
  }

  OwnerT& OwnerObject() const { return *owner_; }
  // Raises the list-index error for an index outside 0 .. Count - 1.
  ItemT& Items(int index) const { return static_cast<ItemT&>(TCollection::Items(index)); }
  ItemT& Add() { return static_cast<ItemT&>(TCollection::Add()); }

protected:
  TCollectionItem& CreateItem() override { return *new ItemT(static_cast<CollectionT&>(*this)); }

private:
  OwnerT* owner_;
};

} // namespace vcl
