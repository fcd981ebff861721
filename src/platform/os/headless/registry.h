#pragma once

#include "platform/os/registry.h"

#include <string>
#include <string_view>

// Test controls of the headless registry. It persists to "registry.txt" in the folder that
// the environment variable BROVANE_HEADLESS_DIR names (kept in memory only when unset).
namespace os::headless {

enum class RegistryFault {
  DenyWrite,    // opening the key for full access is refused
  DenyAll,      // every open of the key is refused
  WrongType,    // the named value reads as a value of another type
  FailingWrite, // writes to the key fail
};

void InjectRegistryFault(RegistryHive hive, std::string_view keyPath, RegistryFault fault,
                         std::string_view valueName = {});
void ClearRegistryFaults();

// Forgets everything held in memory; the next access reads the file again, as a new process would.
void ReloadRegistry();
// Removes every key, in memory and in the file.
void EraseRegistry();
std::string RegistryFilePath();

} // namespace os::headless
