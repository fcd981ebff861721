#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace os {

enum class RegistryHive { CurrentUser, LocalMachine };
enum class RegistryAccess { Read, FullAccess };
enum class RegistryValueType { String, Integer, Binary, Other };

enum class RegistryStatus {
  Ok,
  NotFound,     // key or value missing
  AccessDenied, // refused by access rights
  WrongType,    // value exists with another type
  Failed,       // any other failure, such as a write the system refused
};

// An open registry key. Key and value names are not case-sensitive.
class RegistryKey {
public:
  class Impl;

  // Opens `path` below `hive`; with `create`, missing keys on the way are created.
  static RegistryStatus Open(RegistryHive hive, std::string_view path, RegistryAccess access,
                             bool create, std::unique_ptr<RegistryKey>& key);
  ~RegistryKey();

  RegistryStatus ValueType(std::string_view name, RegistryValueType& type) const;
  RegistryStatus ReadInteger(std::string_view name, std::int32_t& value) const;
  RegistryStatus ReadString(std::string_view name, std::string& value) const;
  RegistryStatus WriteInteger(std::string_view name, std::int32_t value);
  RegistryStatus WriteString(std::string_view name, std::string_view value);
  RegistryStatus DeleteValue(std::string_view name);

private:
  explicit RegistryKey(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

} // namespace os
