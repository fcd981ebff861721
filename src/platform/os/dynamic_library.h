#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace os {

// A dynamic library loaded into the process (a DLL on Windows, a shared object natively);
// unloaded when destroyed.
class DynamicLibrary {
public:
  // Answers nullptr and the system's reason in `error` when the library cannot be loaded.
  static std::unique_ptr<DynamicLibrary> Load(const std::filesystem::path& path,
                                              std::string& error);
  ~DynamicLibrary();
  DynamicLibrary(const DynamicLibrary&) = delete;
  DynamicLibrary& operator=(const DynamicLibrary&) = delete;

  // The address of the exported symbol, or nullptr when the library has none by that name.
  void* Symbol(const char* name) const;
  // The system's handle of the loaded library (its HINSTANCE on Windows).
  void* Handle() const { return handle_; }

private:
  explicit DynamicLibrary(void* handle) : handle_(handle) {}
  void* handle_;
};

} // namespace os
