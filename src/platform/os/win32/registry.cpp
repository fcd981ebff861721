/*
 * Opens registry keys and reads, writes and deletes their values through the system's ANSI calls.
 * Open wraps the system's handle in an Impl, which closes it on destruction, and the other methods
 * work on that handle. Result codes become a RegistryStatus on the way out. Output parameters are
 * written only on success, so a caller's default survives a failed read.
 */
#include "platform/os/registry.h"

#include <windows.h>

namespace os {

// Owns the handle, so an open key must have just one Impl.
class RegistryKey::Impl {
public:
  explicit Impl(HKEY key) : handle(key) {}
  ~Impl() { RegCloseKey(handle); }
  HKEY handle;
};

namespace {

// A missing key and a missing value both end as NotFound.
RegistryStatus StatusOf(LONG result) {
  switch (result) {
  case ERROR_SUCCESS:
    return RegistryStatus::Ok;
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return RegistryStatus::NotFound;
  case ERROR_ACCESS_DENIED:
    return RegistryStatus::AccessDenied;
  default:
    return RegistryStatus::Failed;
  }
}

HKEY RootOf(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? HKEY_CURRENT_USER : HKEY_LOCAL_MACHINE;
}

RegistryValueType TypeOf(DWORD type) {
  switch (type) {
  case REG_SZ:
  // Expandable strings count as strings, and ReadString returns them with their %variables%
  // unexpanded.
  case REG_EXPAND_SZ:
    return RegistryValueType::String;
  case REG_DWORD:
    return RegistryValueType::Integer;
  case REG_BINARY:
    return RegistryValueType::Binary;
  default:
    return RegistryValueType::Other;
  }
}

} // namespace

RegistryKey::RegistryKey(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RegistryKey::~RegistryKey() = default;

RegistryStatus RegistryKey::Open(RegistryHive hive, std::string_view path, RegistryAccess access,
                                 bool create, std::unique_ptr<RegistryKey>& key) {
  // The system call needs a terminating zero, which a string_view doesn't promise.
  const std::string name(path);
  // Full access to the local machine hive is commonly refused to a program without raised rights;
  // that comes back as AccessDenied.
  const REGSAM sam = access == RegistryAccess::Read ? KEY_READ : KEY_ALL_ACCESS;
  HKEY handle = nullptr;
  // RegCreateKeyExA opens the key when it already exists and creates missing parent keys too.
  const LONG result = create ? RegCreateKeyExA(RootOf(hive), name.c_str(), 0, nullptr, 0, sam,
                                               nullptr, &handle, nullptr)
                             : RegOpenKeyExA(RootOf(hive), name.c_str(), 0, sam, &handle);
  if (result != ERROR_SUCCESS) return StatusOf(result);
  key.reset(new RegistryKey(std::make_unique<Impl>(handle)));
  return RegistryStatus::Ok;
}

RegistryStatus RegistryKey::ValueType(std::string_view name, RegistryValueType& type) const {
  DWORD raw = 0;
  const LONG result =
      RegQueryValueExA(impl_->handle, std::string(name).c_str(), nullptr, &raw, nullptr, nullptr);
  if (result == ERROR_SUCCESS) type = TypeOf(raw);
  return StatusOf(result);
}

RegistryStatus RegistryKey::ReadInteger(std::string_view name, std::int32_t& value) const {
  DWORD type = 0;
  DWORD data = 0;
  DWORD size = sizeof data;
  const LONG result = RegQueryValueExA(impl_->handle, std::string(name).c_str(), nullptr, &type,
                                       reinterpret_cast<BYTE*>(&data), &size);
  // Data of more than 4 bytes gives ERROR_MORE_DATA, so it is reported as a wrong type like any
  // value that isn't a REG_DWORD.
  if (result == ERROR_MORE_DATA || (result == ERROR_SUCCESS && type != REG_DWORD))
    return RegistryStatus::WrongType;
  // The bits are taken as signed: 0xFFFFFFFF reads as -1, matching what WriteInteger stores for
  // -1.
  if (result == ERROR_SUCCESS) value = static_cast<std::int32_t>(data);
  return StatusOf(result);
}

RegistryStatus RegistryKey::ReadString(std::string_view name, std::string& value) const {
  const std::string valueName(name);
  DWORD type = 0;
  DWORD size = 0;
  // The first call only measures, in bytes, and allows the type to be checked before anything is
  // allocated.
  LONG result = RegQueryValueExA(impl_->handle, valueName.c_str(), nullptr, &type, nullptr, &size);
  if (result != ERROR_SUCCESS) return StatusOf(result);
  if (type != REG_SZ && type != REG_EXPAND_SZ) return RegistryStatus::WrongType;
  std::string data(size, '\0');
  result = RegQueryValueExA(impl_->handle, valueName.c_str(), nullptr, &type,
                            reinterpret_cast<BYTE*>(data.data()), &size);
  // A value that grew between the two calls fails here with ERROR_MORE_DATA, which becomes Failed.
  if (result != ERROR_SUCCESS) return StatusOf(result);
  data.resize(size);
  // Stored data may have no terminating zero, or several. The text ends at the first one; if there
  // is none, end is npos and substr takes everything.
  const size_t end = data.find('\0');
  value = data.substr(0, end);
  return RegistryStatus::Ok;
}

RegistryStatus RegistryKey::WriteInteger(std::string_view name, std::int32_t value) {
  const DWORD data = static_cast<DWORD>(value);
  return StatusOf(RegSetValueExA(impl_->handle, std::string(name).c_str(), 0, REG_DWORD,
                                 reinterpret_cast<const BYTE*>(&data), sizeof data));
}

RegistryStatus RegistryKey::WriteString(std::string_view name, std::string_view value) {
  const std::string data(value);
  // The size includes the terminating zero: "abc" is stored as 4 bytes.
  return StatusOf(RegSetValueExA(impl_->handle, std::string(name).c_str(), 0, REG_SZ,
                                 reinterpret_cast<const BYTE*>(data.c_str()),
                                 static_cast<DWORD>(data.size() + 1)));
}

RegistryStatus RegistryKey::DeleteValue(std::string_view name) {
  return StatusOf(RegDeleteValueA(impl_->handle, std::string(name).c_str()));
}

} // namespace os
