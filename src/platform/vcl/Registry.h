#pragma once

#include "platform/os/registry.h"
#include "platform/rtl/exception.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace vcl {

class ERegistryException : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

// The class library's registry object: one open key at a time below RootKey. Reads and writes
// that fail raise ERegistryException with the class library's messages.
class TRegistry {
public:
  explicit TRegistry(os::RegistryAccess access = os::RegistryAccess::FullAccess);
  ~TRegistry();

  os::RegistryHive RootKey = os::RegistryHive::CurrentUser;

  // Opens the key with the object's access; with canCreate a missing key is created.
  bool OpenKey(std::string_view key, bool canCreate);
  bool OpenKeyReadOnly(std::string_view key);
  void CloseKey();

  bool ValueExists(std::string_view name) const;
  std::int32_t ReadInteger(std::string_view name) const;
  bool ReadBool(std::string_view name) const;
  std::string ReadString(std::string_view name) const;
  void WriteInteger(std::string_view name, std::int32_t value);
  void WriteBool(std::string_view name, bool value);
  void WriteString(std::string_view name, std::string_view value);

private:
  os::RegistryAccess access_;
  std::unique_ptr<os::RegistryKey> key_;
};

// The integer stored under `name`, or nothing when the value is missing or of another type: one
// bad value does not keep the others from being read.
std::optional<std::int32_t> StoredInteger(const TRegistry& registry, std::string_view name);

} // namespace vcl
