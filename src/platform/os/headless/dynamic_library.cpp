/*
 * Ties a dlopen handle to an object that closes it when destroyed, so symbols must not be used
 * after their library object is gone.
 */
#include "platform/os/dynamic_library.h"

#include <dlfcn.h>

namespace os {

std::unique_ptr<DynamicLibrary> DynamicLibrary::Load(const std::filesystem::path& path,
                                                     std::string& error) {
  // RTLD_NOW makes an unresolved function fail here, where it can be reported, and not at its
  // first call.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* reason = dlerror();
    error = reason ? reason : "unknown error";
    return nullptr;
  }
  return std::unique_ptr<DynamicLibrary>(new DynamicLibrary(handle));
}

DynamicLibrary::~DynamicLibrary() {
  dlclose(handle_);
}

void* DynamicLibrary::Symbol(const char* name) const {
  return dlsym(handle_, name);
}

} // namespace os
