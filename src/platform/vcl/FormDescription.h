#pragma once

// A form description as the parser hands it to the reader: one object with its properties in
// file order, the items of its collection properties and its nested objects.

#include "platform/rtl/exception.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

class EReadError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// A value that does not fit the property it is given to; the reader adds where it stands.
class EInvalidValue : public EReadError {
public:
  using EReadError::EReadError;
};

struct TFormProperty;

class TFormValue {
public:
  enum class TKind { Integer, Float, String, Identifier, Set, Items };

  TKind Kind = TKind::Integer;
  std::int64_t Integer = 0;
  double Float = 0;
  std::string Text;               // a string or an identifier
  std::vector<std::string> Names; // the members of a set
  // The items of a collection, each with its properties.
  std::vector<std::vector<TFormProperty>> Items;

  // Each raises EInvalidValue when the value is of another kind.
  std::int32_t AsInteger() const;
  double AsFloat() const; // an integer is taken as well
  bool AsBoolean() const; // the identifiers True and False
  const std::string& AsString() const;
  const std::string& AsIdentifier() const;
  const std::vector<std::string>& AsSet() const;
  const std::vector<std::vector<TFormProperty>>& AsItems() const;
};

struct TFormProperty {
  std::string Name;
  TFormValue Value;
  int Line = 0;
};

struct TFormObject {
  std::string Name;
  std::string ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  int Line = 0;
};

} // namespace vcl
