#include "platform/vcl/FormDescription.h"

#include <limits>

namespace vcl {
namespace {

void Expect(bool condition, const char* expected) {
  if (!condition) throw EInvalidValue(std::string("Invalid property value, expected ") + expected);
}

} // namespace

std::int32_t TFormValue::AsInteger() const {
  Expect(Kind == TKind::Integer, "an integer");
  Expect(Integer >= std::numeric_limits<std::int32_t>::min() &&
             Integer <= std::numeric_limits<std::int32_t>::max(),
         "a 32-bit integer");
  return static_cast<std::int32_t>(Integer);
}

double TFormValue::AsFloat() const {
  Expect(Kind == TKind::Float || Kind == TKind::Integer, "a number");
  return Kind == TKind::Float ? Float : static_cast<double>(Integer);
}

bool TFormValue::AsBoolean() const {
  Expect(Kind == TKind::Identifier && (Text == "True" || Text == "False"), "True or False");
  return Text == "True";
}

const std::string& TFormValue::AsString() const {
  Expect(Kind == TKind::String, "a string");
  return Text;
}

const std::string& TFormValue::AsIdentifier() const {
  Expect(Kind == TKind::Identifier, "an identifier");
  return Text;
}

const std::vector<std::string>& TFormValue::AsSet() const {
  Expect(Kind == TKind::Set, "a set");
  return Names;
}

const std::vector<std::vector<TFormProperty>>& TFormValue::AsItems() const {
  Expect(Kind == TKind::Items, "a list of items");
  return Items;
}

} // namespace vcl
