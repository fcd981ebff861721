#pragma once

#include "platform/os/dynamic_library.h"
#include "platform/winamp/WinampDSP.h"

#include <filesystem>
#include <memory>

// A Winamp DSP library loaded as Winamp loads it: its export called, its header checked and
// its module 0 taken, with Winamp's fields of the module filled in. Unloaded when destroyed.
class WinampDspLibrary {
public:
  // Throws rtl::Exception when the library cannot be loaded or does not offer a usable module.
  explicit WinampDspLibrary(const std::filesystem::path& path);

  winampDSPModule& Module() const { return *module_; }

private:
  std::unique_ptr<os::DynamicLibrary> library_;
  winampDSPModule* module_ = nullptr;
};
