#pragma once

#include <cstddef>

// What the generated sources of the native build register with the resource lookup.
namespace res {

struct EmbeddedResource {
  const char* name;
  const char* type;
  const unsigned char* data;
  std::size_t size;
};

class EmbeddedResourceRegistration {
public:
  EmbeddedResourceRegistration(const EmbeddedResource* resources, std::size_t count);
};

} // namespace res
