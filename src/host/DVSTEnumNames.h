#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// The member whose position in names is name's, in the enumeration's order.
template <class E, std::size_t N>
std::optional<E> EnumFromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == name) return static_cast<E>(i);
  return std::nullopt;
}
