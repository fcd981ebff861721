/*
 * Loads a DSP library and walks from its export to the header and on to module 0, checking each
 * step before the next relies on it. Each failed check throws an exception whose text starts with
 * the library's path. The constructor then fills in the module's host fields, so the module is
 * ready for its Init call.
 */
#include "dsp_library.h"

#include "platform/rtl/exception.h"

#include <sstream>
#include <string>

namespace {

std::string Hex(std::int32_t value) {
  std::ostringstream text;
  // Negative values print as their 32-bit pattern: 32 gives 0x20, -1 gives 0xffffffff.
  text << "0x" << std::hex << value;
  return text.str();
}

void CheckCallbacks(const winampDSPModule& module, const std::string& context) {
  const struct {
    bool present;
    const char* name;
  } callbacks[] = {{module.Config != nullptr, "Config"},
                   {module.Init != nullptr, "Init"},
                   {module.ModifySamples != nullptr, "ModifySamples"},
                   {module.Quit != nullptr, "Quit"}};
  // Checked once here, so that callers can call the four callbacks without null tests. The first
  // absent one is reported.
  for (const auto& callback : callbacks)
    if (!callback.present)
      throw rtl::Exception(context + "module 0 has no " + callback.name + " callback");
}

// Module 0 as the library's header offers it.
winampDSPModule& OfferedModule(const os::DynamicLibrary& library, const std::string& context) {
  const auto getHeader =
      reinterpret_cast<TWinampDSPGetHeader2>(library.Symbol(kWinampDSPGetHeaderName));
  if (!getHeader) throw rtl::Exception(context + "no export " + kWinampDSPGetHeaderName);
  const winampDSPHeader* header = getHeader();
  if (!header) throw rtl::Exception(context + kWinampDSPGetHeaderName + " answered no header");
  // The version is compared before getModule is touched, as another version may lay out the header
  // differently.
  if (header->version != kWinampDSPHeaderVersion)
    throw rtl::Exception(context + "header version " + Hex(header->version) + ", expected " +
                         Hex(kWinampDSPHeaderVersion));
  if (!header->getModule) throw rtl::Exception(context + "header has no module getter");
  winampDSPModule* module = header->getModule(0);
  if (!module) throw rtl::Exception(context + "no module 0");
  CheckCallbacks(*module, context);
  return *module;
}

} // namespace

WinampDspLibrary::WinampDspLibrary(const std::filesystem::path& path) {
  const std::filesystem::path fullPath = std::filesystem::absolute(path);
  std::string reason;
  library_ = os::DynamicLibrary::Load(fullPath, reason);
  if (!library_) throw rtl::Exception("cannot load " + fullPath.string() + ": " + reason);
  // The module belongs to the library, so this pointer is good only while library_ stays loaded.
  module_ = &OfferedModule(*library_, path.string() + ": ");
  // The host has no window of its own to lend the plug-in as Winamp's.
  module_->hwndParent = nullptr;
  module_->hDllInstance = library_->Handle();
}
