#pragma once

#include "platform/rtl/exception.h"
#include "platform/vcl/Object.h"

namespace vcl {

class EConvertError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// An object whose state another object of a fitting class can take over.
class TPersistent : public TObject {
public:
  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  // Takes over the state of source through source's AssignTo.
  virtual void Assign(const TPersistent* source);
  // Hands this object's state to dest; refuses with EConvertError unless a descendant knows
  // dest's class.
  virtual void AssignTo(TPersistent* dest) const;

protected:
  [[noreturn]] void AssignError(const TPersistent* source) const;
};

} // namespace vcl
