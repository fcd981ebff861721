#include "platform/vcl/Collection.h"

#include "platform/vcl/ListError.h"

#include <algorithm>

namespace vcl {

TCollectionItem::TCollectionItem(TCollection& collection) : collection_(&collection) {
  collection_->items_.push_back(this);
}

TCollectionItem::~TCollectionItem() {
  auto& items = collection_->items_;
  items.erase(std::find(items.begin(), items.end(), this));
}

const TClass& TCollectionItem::StaticClass() {
  static const TClass info{"TCollectionItem", &TPersistent::StaticClass()};
  return info;
}

int TCollectionItem::Index() const {
  const auto& items = collection_->items_;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

std::string TCollectionItem::GetDisplayName() const {
  return std::string(ClassName());
}

void TCollectionItem::SetDisplayName(const std::string&) {}

TCollection::~TCollection() {
  Clear();
}

const TClass& TCollection::StaticClass() {
  static const TClass info{"TCollection", &TPersistent::StaticClass()};
  return info;
}

TCollectionItem& TCollection::Items(int index) const {
  CheckListIndex(index, Count());
  return *items_[index];
}

TCollectionItem& TCollection::Add() {
  return CreateItem();
}

void TCollection::Delete(int index) {
  delete &Items(index);
}

void TCollection::Clear() {
  while (!items_.empty()) delete items_.back();
}

void TCollection::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TCollection*>(source);
  if (!other) return TPersistent::Assign(source);
  if (other == this) return;
  Clear();
  for (const TCollectionItem* item : other->items_) Add().Assign(item);
}

const TClass& TOwnedCollection::StaticClass() {
  static const TClass info{"TOwnedCollection", &TCollection::StaticClass()};
  return info;
}

} // namespace vcl
