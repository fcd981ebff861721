#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace vcl {

// The member of an enumeration named in a form description: the one whose position in names,
// which lists the members in their order, is name's.
template <class E, std::size_t N>
std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}

} // namespace vcl
