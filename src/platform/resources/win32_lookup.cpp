#include "platform/resources/resource.h"

#include "platform/os/win32/this_module.h"

#include <string>
#include <windows.h>

namespace res {

std::optional<std::span<const std::byte>> FindResourceData(std::string_view name,
                                                           std::string_view type) {
  const std::string resourceName(name);
  const std::string typeName(type);
  const bool raw = CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, typeName.c_str(), -1,
                                  kRawData.data(), static_cast<int>(kRawData.size())) == CSTR_EQUAL;
  const HMODULE module = os::win32::ThisModule();
  HRSRC info = FindResourceA(module, resourceName.c_str(), raw ? RT_RCDATA : typeName.c_str());
  if (!info) return std::nullopt;
  HGLOBAL handle = LoadResource(module, info);
  if (!handle) return std::nullopt;
  const auto* data = static_cast<const std::byte*>(LockResource(handle));
  return std::span(data, SizeofResource(module, info));
}

} // namespace res
