/*
 * Copies state by asking the source: Assign turns the call round to the source's AssignTo, which
 * descendants override for the classes they know and which otherwise throws.
 */
#include "platform/vcl/Persistent.h"

#include <string>

namespace vcl {

const TClass& TPersistent::StaticClass() {
  static const TClass info{"TPersistent", &TObject::StaticClass()};
  return info;
}

void TPersistent::Assign(const TPersistent* source) {
  // AssignError does not return, so a null source is not dereferenced below.
  if (!source) AssignError(nullptr);
  source->AssignTo(this);
}

void TPersistent::AssignTo(TPersistent* dest) const {
  // Raised on dest, so that the message names this object as the source and dest as the target.
  dest->AssignError(this);
}

void TPersistent::AssignError(const TPersistent* source) const {
  const std::string sourceName = source ? std::string(source->ClassName()) : "nil";
  throw EConvertError("Cannot assign a " + sourceName + " to a " + std::string(ClassName()));
}

} // namespace vcl
