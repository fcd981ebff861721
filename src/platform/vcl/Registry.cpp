/*
 * Wraps one open registry key and turns the status codes of reads and writes into exceptions,
 * while a failed open is reported by returning false. A key has to be open before values are used:
 * without one, ValueExists returns false and reads and writes throw. StoredInteger builds on both
 * to give an empty result in place of an exception.
 */
#include "platform/vcl/Registry.h"

namespace vcl {

using os::RegistryStatus;

namespace {

void CheckRead(RegistryStatus status, std::string_view name) {
  if (status == RegistryStatus::WrongType)
    throw ERegistryException("Invalid data type for '" + std::string(name) + "'");
  // A missing value, a key that is not open and other failures share this message; only a wrong
  // type has its own.
  if (status != RegistryStatus::Ok)
    throw ERegistryException("Failed to get data for '" + std::string(name) + "'");
}

void CheckWrite(RegistryStatus status, std::string_view name) {
  if (status != RegistryStatus::Ok)
    throw ERegistryException("Failed to set data for '" + std::string(name) + "'");
}

} // namespace

TRegistry::TRegistry(os::RegistryAccess access) : access_(access) {}
TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(std::string_view key, bool canCreate) {
  // Dropped before the attempt, so that after a failed open later calls do not go to the previous
  // key.
  CloseKey();
  return os::RegistryKey::Open(RootKey, key, access_, canCreate, key_) == RegistryStatus::Ok;
}

bool TRegistry::OpenKeyReadOnly(std::string_view key) {
  CloseKey();
  // Asks for read access whatever access_ holds, and does not create a missing key.
  return os::RegistryKey::Open(RootKey, key, os::RegistryAccess::Read, false, key_) ==
         RegistryStatus::Ok;
}

void TRegistry::CloseKey() {
  key_.reset();
}

bool TRegistry::ValueExists(std::string_view name) const {
  os::RegistryValueType type{};
  // The type found is discarded: a value of any type counts as existing, so ReadInteger can still
  // throw after this returns true.
  return key_ && key_->ValueType(name, type) == RegistryStatus::Ok;
}

std::int32_t TRegistry::ReadInteger(std::string_view name) const {
  std::int32_t value = 0;
  CheckRead(key_ ? key_->ReadInteger(name, value) : RegistryStatus::NotFound, name);
  return value;
}

bool TRegistry::ReadBool(std::string_view name) const {
  // Any nonzero integer reads as true, although WriteBool stores 1 or 0.
  return ReadInteger(name) != 0;
}

std::string TRegistry::ReadString(std::string_view name) const {
  std::string value;
  CheckRead(key_ ? key_->ReadString(name, value) : RegistryStatus::NotFound, name);
  return value;
}

void TRegistry::WriteInteger(std::string_view name, std::int32_t value) {
  CheckWrite(key_ ? key_->WriteInteger(name, value) : RegistryStatus::NotFound, name);
}

void TRegistry::WriteBool(std::string_view name, bool value) {
  WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteString(std::string_view name, std::string_view value) {
  CheckWrite(key_ ? key_->WriteString(name, value) : RegistryStatus::NotFound, name);
}

std::optional<std::int32_t> StoredInteger(const TRegistry& registry, std::string_view name) {
  // Testing first spares the common case of a missing value an exception; the catch below covers a
  // value that exists but cannot be read as an integer.
  if (!registry.ValueExists(name)) return std::nullopt;
  try {
    return registry.ReadInteger(name);
  } catch (const ERegistryException&) {
    return std::nullopt;
  }
}

} // namespace vcl
