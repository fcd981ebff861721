#pragma once

// Builders of the published-property and published-method tables of a class:
//
//   Property("Min", &TItem::Min)                  a field, set directly
//   Property("DisplayName", &TItem::SetDisplayName)   a setter
//   Property("Font.Name", &TForm::Font, &TFont::SetName)  a setter of a held object
//   CollectionProperty("Programs", &TModule::Programs)  a collection, read item by item
//   Method("VSTModuleOpen", &TModule::VSTModuleOpen)
//
// The value's type decides how a form description's value is converted: integers, floats,
// Booleans, strings, enumerations and sets of them (by TEnumNames), and events
// (std::function, bound to a published method of the root by its name).

#include "platform/rtl/enum_set.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Object.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace vcl {

class TCollection;

// Specialise for each enumeration that form descriptions name, with
//   static std::optional<E> FromName(std::string_view name);
template <class E>
struct TEnumNames;

namespace detail {

template <class T>
struct TSetElement {};
template <class E>
struct TSetElement<rtl::EnumSet<E>> {
  using Type = E;
};

template <class T>
inline constexpr bool kIsSet = false;
template <class E>
inline constexpr bool kIsSet<rtl::EnumSet<E>> = true;

template <class T>
inline constexpr bool kIsEvent = false;
template <class Signature>
inline constexpr bool kIsEvent<std::function<Signature>> = true;

template <class E>
E EnumValue(const std::string& name) {
  if (const std::optional<E> value = TEnumNames<E>::FromName(name)) return *value;
  throw EInvalidValue("Invalid property value " + name);
}

template <class V>
V Convert(const TFormValue& value, TFormReader& reader) {
  if constexpr (std::is_same_v<V, TFormValue>) {
    return value; // for setters that read the value themselves
  } else if constexpr (std::is_same_v<V, bool>) {
    return value.AsBoolean();
  } else if constexpr (std::is_same_v<V, std::int32_t>) {
    return value.AsInteger();
  } else if constexpr (std::is_floating_point_v<V>) {
    return static_cast<V>(value.AsFloat());
  } else if constexpr (std::is_same_v<V, std::string>) {
    return value.AsString();
  } else if constexpr (std::is_enum_v<V>) {
    return EnumValue<V>(value.AsIdentifier());
  } else if constexpr (kIsSet<V>) {
    V set;
    for (const std::string& name : value.AsSet())
      set.Include(EnumValue<typename TSetElement<V>::Type>(name));
    return set;
  } else {
    static_assert(kIsEvent<V>, "no conversion from a form description's value");
    return reader.template BindEvent<V>(value);
  }
}

} // namespace detail

template <class T, class V>
TPropertyInfo Property(std::string_view name, void (T::*setter)(V)) {
  return {name, [setter](TObject& instance, const TFormValue& value, TFormReader& reader) {
            (static_cast<T&>(instance).*
             setter)(detail::Convert<std::remove_cvref_t<V>>(value, reader));
          }};
}

template <class T, class V>
TPropertyInfo Property(std::string_view name, V T::*field) {
  return {name, [field](TObject& instance, const TFormValue& value, TFormReader& reader) {
            static_cast<T&>(instance).*field = detail::Convert<V>(value, reader);
          }};
}

// A property of an object that the instance holds ("Font.Name").
template <class T, class H, class V>
TPropertyInfo Property(std::string_view name, H& (T::*held)(), void (H::*setter)(V)) {
  return {name, [held, setter](TObject& instance, const TFormValue& value, TFormReader& reader) {
            ((static_cast<T&>(instance).*held)().*
             setter)(detail::Convert<std::remove_cvref_t<V>>(value, reader));
          }};
}

template <class T, class C>
TPropertyInfo CollectionProperty(std::string_view name, C& (T::*collection)()) {
  return {name, [collection](TObject& instance, const TFormValue& value, TFormReader& reader) {
            reader.ReadCollection((static_cast<T&>(instance).*collection)(), value);
          }};
}

template <class T, class R, class... Args>
TMethodInfo Method(std::string_view name, R (T::*method)(Args...)) {
  return {name, [method](TObject& instance) -> std::any {
            T* self = &static_cast<T&>(instance);
            return std::function<R(Args...)>(
                [self, method](Args... args) -> R { return (self->*method)(args...); });
          }};
}

} // namespace vcl
