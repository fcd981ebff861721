/*
 * Keeps a registry in memory as one flat map of keys and mirrors it to a text file. A handle
 * stores only hive, path and access and looks its key up again on each call, so it outlives a
 * reload or erase and then finds whatever the store holds. Public calls that touch the store lock
 * its mutex first; the methods of the store and of Impl rely on that and don't lock. The first
 * lookup loads the file, and each write, deletion or key creation saves it whole. Injected faults
 * are kept beside the keys and can replace the real outcome of a call.
 */
#include "platform/os/headless/registry.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <vector>

namespace os {
namespace {

struct Value {
  std::string name; // as first written
  RegistryValueType type;
  std::int32_t integer = 0;
  std::string text;
};

struct Key {
  std::string path;                    // as first created
  std::map<std::string, Value> values; // by lower-case name
};

struct Fault {
  RegistryHive hive;
  std::string key;
  headless::RegistryFault kind;
  std::string value;
};

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

void AppendPathPart(std::string& path, std::string_view part) {
  if (!path.empty()) path += '\\';
  path += part;
}

// Drops empty parts, so differently written paths compare equal: "\A\\B\" becomes "A\B". Create
// splits paths at each backslash and relies on this form.
std::string NormalisePath(std::string_view path) {
  std::string result;
  std::string_view rest = path;
  while (!rest.empty()) {
    const size_t end = rest.find('\\');
    const std::string_view part = rest.substr(0, end);
    if (!part.empty()) AppendPathPart(result, part);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
  return result;
}

const char* HiveName(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? "HKCU" : "HKLM";
}

// Keeps each value on one line of the file, as Load reads by lines: a line break turns into a
// backslash and n, and quotes and backslashes get a backslash before them.
std::string Escape(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\' || c == '"') out += '\\';
    if (c == '\n') {
      out += "\\n";
      continue;
    }
    out += c;
  }
  return out;
}

// Reads a quoted, escaped text from `in` starting at its opening quote.
std::string Unescape(std::istream& in) {
  std::string out;
  in >> std::ws;
  in.get();
  for (char c; in.get(c) && c != '"';) {
    // An escaped character is fetched here, past the loop's own test, so an escaped quote doesn't
    // end the text. Only n is translated; a quote or backslash stands for itself.
    if (c == '\\' && in.get(c) && c == 'n') c = '\n';
    out += c;
  }
  return out;
}

class Store {
public:
  std::mutex mutex;

  // The pointer leads into the map, whose nodes stay put when keys are added, and holds until
  // Forget clears them.
  Key* Find(RegistryHive hive, const std::string& path) {
    Load();
    const auto it = keys_.find(Id(hive, path));
    return it == keys_.end() ? nullptr : &it->second;
  }

  // Adds the ancestors too: "A\B\C" creates "A", "A\B" and "A\B\C" and returns the last. Keys that
  // exist keep their values and first spelling. Expects a normalised path.
  Key& Create(RegistryHive hive, const std::string& path) {
    Load();
    std::string prefix;
    Key* key = nullptr;
    std::string_view rest = path;
    while (!rest.empty()) {
      const size_t end = rest.find('\\');
      AppendPathPart(prefix, rest.substr(0, end));
      auto [it, added] = keys_.try_emplace(Id(hive, prefix));
      if (added) it->second.path = prefix;
      key = &it->second;
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 1);
    }
    Save();
    return *key;
  }

  // Compares without regard to case and for this exact key, not for keys below it. A check that
  // passes no value name matches only faults injected without one.
  std::optional<headless::RegistryFault> FaultFor(RegistryHive hive, const std::string& path,
                                                  headless::RegistryFault kind,
                                                  std::string_view value = {}) const {
    for (const Fault& fault : faults)
      if (fault.hive == hive && fault.kind == kind && Lower(fault.key) == Lower(path) &&
          Lower(fault.value) == Lower(value))
        return fault.kind;
    return std::nullopt;
  }

  void Save() const {
    const std::string file = FilePath();
    if (file.empty()) return;
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [id, key] : keys_) {
      // Both hive names are four characters long, which this cut and the fixed offsets in Load
      // depend on.
      out << "[" << id.substr(0, 4) << "\\" << key.path << "]\n";
      for (const auto& [lower, value] : key.values) {
        out << (value.type == RegistryValueType::Integer ? "dword" : "string") << " \""
            << Escape(value.name) << "\" ";
        if (value.type == RegistryValueType::Integer)
          out << value.integer << "\n";
        else
          out << "\"" << Escape(value.text) << "\"\n";
      }
    }
  }

  void Forget() {
    keys_.clear();
    loaded_ = false;
  }

  static std::string FilePath() {
    const char* dir = std::getenv("BROVANE_HEADLESS_DIR");
    return dir && *dir ? std::string(dir) + "/registry.txt" : std::string();
  }

  std::vector<Fault> faults;

private:
  static std::string Id(RegistryHive hive, const std::string& path) {
    return std::string(HiveName(hive)) + "\\" + Lower(path);
  }

  void Load() {
    if (loaded_) return;
    // Set before reading, so a file that can't be opened counts as an empty registry and isn't
    // tried again until Forget.
    loaded_ = true;
    std::ifstream in(FilePath());
    Key* key = nullptr;
    for (std::string line; std::getline(in, line);) {
      if (line.size() > 6 && line.front() == '[' && line.back() == ']') {
        const RegistryHive hive = line.compare(1, 4, "HKCU") == 0 ? RegistryHive::CurrentUser
                                                                  : RegistryHive::LocalMachine;
        // Six characters precede the path and one follows it: "[HKCU\Soft]" has 11, so 4 are taken
        // from offset 6, giving "Soft".
        const std::string path = line.substr(6, line.size() - 7);
        key = &keys_[Id(hive, path)];
        key->path = path;
        continue;
      }
      std::istringstream fields(line);
      std::string kind;
      fields >> kind;
      // Values belong to the last header read; lines before the first header and lines of unknown
      // kind are skipped.
      if (!key || (kind != "dword" && kind != "string")) continue;
      Value value;
      value.name = Unescape(fields);
      if (kind == "dword") {
        value.type = RegistryValueType::Integer;
        fields >> value.integer;
      } else {
        value.type = RegistryValueType::String;
        value.text = Unescape(fields);
      }
      key->values[Lower(value.name)] = value;
    }
  }

  std::map<std::string, Key> keys_;
  bool loaded_ = false;
};

Store& TheStore() {
  static Store store;
  return store;
}

} // namespace

class RegistryKey::Impl {
public:
  RegistryHive hive;
  std::string path;
  RegistryAccess access;

  // Finds the key, which another handle may have removed meanwhile; caller holds the mutex.
  Key* Data() const { return TheStore().Find(hive, path); }

  // On Ok, out points into the store, so callers must copy from it before they release the mutex.
  // A missing value gives NotFound even when a WrongType fault names it.
  RegistryStatus Read(std::string_view name, RegistryValueType wanted, const Value*& out) const {
    const Key* key = Data();
    if (!key) return RegistryStatus::NotFound;
    const auto it = key->values.find(Lower(name));
    if (it == key->values.end()) return RegistryStatus::NotFound;
    if (it->second.type != wanted ||
        TheStore().FaultFor(hive, path, headless::RegistryFault::WrongType, name))
      return RegistryStatus::WrongType;
    out = &it->second;
    return RegistryStatus::Ok;
  }

  // Refusals are tested in order: access, injected fault, then a key that has vanished. A second
  // write may change the type but not the stored spelling: writing "WIDTH" over "Width" updates
  // the value and keeps "Width".
  RegistryStatus Write(std::string_view name, Value value) {
    if (access != RegistryAccess::FullAccess) return RegistryStatus::AccessDenied;
    if (TheStore().FaultFor(hive, path, headless::RegistryFault::FailingWrite))
      return RegistryStatus::Failed;
    Key* key = Data();
    if (!key) return RegistryStatus::NotFound;
    value.name = std::string(name);
    const auto [it, added] = key->values.try_emplace(Lower(name), value);
    if (!added) {
      value.name = it->second.name;
      it->second = value;
    }
    TheStore().Save();
    return RegistryStatus::Ok;
  }
};

RegistryKey::RegistryKey(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
RegistryKey::~RegistryKey() = default;

// Sets key only on Ok. DenyAll refuses any access, DenyWrite just full access, and FailingWrite
// stops a missing key from being created but not an existing one from being opened.
RegistryStatus RegistryKey::Open(RegistryHive hive, std::string_view path, RegistryAccess access,
                                 bool create, std::unique_ptr<RegistryKey>& key) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  const std::string normalised = NormalisePath(path);
  if (store.FaultFor(hive, normalised, headless::RegistryFault::DenyAll) ||
      (access == RegistryAccess::FullAccess &&
       store.FaultFor(hive, normalised, headless::RegistryFault::DenyWrite)))
    return RegistryStatus::AccessDenied;
  if (!store.Find(hive, normalised)) {
    if (!create) return RegistryStatus::NotFound;
    if (store.FaultFor(hive, normalised, headless::RegistryFault::FailingWrite))
      return RegistryStatus::Failed;
    store.Create(hive, normalised);
  }
  key.reset(new RegistryKey(std::make_unique<Impl>(Impl{hive, normalised, access})));
  return RegistryStatus::Ok;
}

// The store itself holds integers and strings; Binary comes only from an injected WrongType fault,
// in step with the reads, which then answer WrongType.
RegistryStatus RegistryKey::ValueType(std::string_view name, RegistryValueType& type) const {
  std::lock_guard guard(TheStore().mutex);
  const Key* key = impl_->Data();
  if (!key) return RegistryStatus::NotFound;
  const auto it = key->values.find(Lower(name));
  if (it == key->values.end()) return RegistryStatus::NotFound;
  type = TheStore().FaultFor(impl_->hive, impl_->path, headless::RegistryFault::WrongType, name)
             ? RegistryValueType::Binary
             : it->second.type;
  return RegistryStatus::Ok;
}

RegistryStatus RegistryKey::ReadInteger(std::string_view name, std::int32_t& value) const {
  std::lock_guard guard(TheStore().mutex);
  const Value* found = nullptr;
  const RegistryStatus status = impl_->Read(name, RegistryValueType::Integer, found);
  if (status == RegistryStatus::Ok) value = found->integer;
  return status;
}

RegistryStatus RegistryKey::ReadString(std::string_view name, std::string& value) const {
  std::lock_guard guard(TheStore().mutex);
  const Value* found = nullptr;
  const RegistryStatus status = impl_->Read(name, RegistryValueType::String, found);
  if (status == RegistryStatus::Ok) value = found->text;
  return status;
}

RegistryStatus RegistryKey::WriteInteger(std::string_view name, std::int32_t value) {
  std::lock_guard guard(TheStore().mutex);
  return impl_->Write(name, Value{{}, RegistryValueType::Integer, value, {}});
}

RegistryStatus RegistryKey::WriteString(std::string_view name, std::string_view value) {
  std::lock_guard guard(TheStore().mutex);
  return impl_->Write(name, Value{{}, RegistryValueType::String, 0, std::string(value)});
}

RegistryStatus RegistryKey::DeleteValue(std::string_view name) {
  std::lock_guard guard(TheStore().mutex);
  if (impl_->access != RegistryAccess::FullAccess) return RegistryStatus::AccessDenied;
  Key* key = impl_->Data();
  if (!key || key->values.erase(Lower(name)) == 0) return RegistryStatus::NotFound;
  TheStore().Save();
  return RegistryStatus::Ok;
}

namespace headless {

// The path is normalised like the one in Open, as FaultFor evens out only case. Faults add up and
// outlast ReloadRegistry and EraseRegistry until ClearRegistryFaults.
void InjectRegistryFault(RegistryHive hive, std::string_view keyPath, RegistryFault fault,
                         std::string_view valueName) {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  store.faults.push_back({hive, NormalisePath(keyPath), fault, std::string(valueName)});
}

void ClearRegistryFaults() {
  std::lock_guard guard(TheStore().mutex);
  TheStore().faults.clear();
}

// Open handles stay usable if the file still holds their key; with no file configured, all keys
// are lost.
void ReloadRegistry() {
  std::lock_guard guard(TheStore().mutex);
  TheStore().Forget();
}

void EraseRegistry() {
  Store& store = TheStore();
  std::lock_guard guard(store.mutex);
  store.Forget();
  std::error_code ignored;
  std::filesystem::remove(Store::FilePath(), ignored);
}

std::string RegistryFilePath() {
  return Store::FilePath();
}

} // namespace headless
} // namespace os
