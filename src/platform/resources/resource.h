#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace res {

// The type of the resources that hold raw data (form descriptions, banks, images, fonts).
inline constexpr std::string_view kRawData = "RCDATA";

// Finds an embedded resource by name and type, both without regard to case.
std::optional<std::span<const std::byte>> FindResourceData(std::string_view name,
                                                           std::string_view type);

} // namespace res
