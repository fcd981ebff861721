#include "platform/resources/embedded_resources.h"
#include "platform/resources/resource.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace res {
namespace {

std::vector<EmbeddedResource>& Table() {
  static std::vector<EmbeddedResource> table;
  return table;
}

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) ==
                  std::toupper(static_cast<unsigned char>(y));
         });
}

} // namespace

EmbeddedResourceRegistration::EmbeddedResourceRegistration(const EmbeddedResource* resources,
                                                           std::size_t count) {
  Table().insert(Table().end(), resources, resources + count);
}

std::optional<std::span<const std::byte>> FindResourceData(std::string_view name,
                                                           std::string_view type) {
  for (const EmbeddedResource& r : Table())
    if (SameText(r.name, name) && SameText(r.type, type))
      return std::span(reinterpret_cast<const std::byte*>(r.data), r.size);
  return std::nullopt;
}

} // namespace res
