#include "output_file.h"
#include "output_platform.h"

#include "utf8_path.h"

#include <windows.h>

#include <algorithm>
#include <vector>

namespace fs = std::filesystem;

namespace output_platform {

namespace {

// The temporary file that the console's Ctrl-C, Ctrl-Break or closing removes, and the lock that
// keeps it from coming or going meanwhile. The console runs its handler on a thread of its own.
SRWLOCK pendingLock = SRWLOCK_INIT;
const wchar_t* pendingTemporary = nullptr;

BOOL WINAPI RemoveTemporaryAndStop(DWORD) {
  // Kept until the program ends: nothing may put the file in place after this.
  AcquireSRWLockExclusive(&pendingLock);
  // The file stays open, shared for deletion: it goes when the program's handles close.
  if (pendingTemporary) DeleteFileW(pendingTemporary);
  // The next handler, the system's, ends the program.
  return FALSE;
}

HANDLE Handle(File file) {
  return reinterpret_cast<HANDLE>(file);
}

File FileOf(HANDLE handle) {
  return reinterpret_cast<File>(handle);
}

// The attributes that a replacing file takes over; the others describe the file's making.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                  FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                  FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

void TakeAttributes(HANDLE file, HANDLE from) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(from, &information)) return;
  FILE_BASIC_INFO basic{};
  basic.FileAttributes = information.dwFileAttributes & kKeptAttributes;
  if (basic.FileAttributes) SetFileInformationByHandle(file, FileBasicInfo, &basic, sizeof basic);
}

// As the system makes it, empty when it cannot: Wine's ReplaceFileW fails on relative names,
// and std::filesystem::absolute misreads the \\?\ names of link targets.
std::wstring FullName(const fs::path& path) {
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(length < size ? length : 0);
  return full;
}

} // namespace

unsigned long LastError() {
  return GetLastError();
}

ErrorKind KindOf(unsigned long code) {
  switch (code) {
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND:
    return ErrorKind::missing;
  case ERROR_ACCESS_DENIED:
    return ErrorKind::denied;
  case ERROR_FILE_EXISTS:
  case ERROR_ALREADY_EXISTS:
    return ErrorKind::exists;
  default:
    return ErrorKind::other;
  }
}

File OpenExisting(const fs::path& path) {
  return FileOf(CreateFileW(path.c_str(), GENERIC_WRITE,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool IsDiskFile(File file) {
  return GetFileType(Handle(file)) == FILE_TYPE_DISK;
}

bool IsFolder(const fs::path& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && attributes & FILE_ATTRIBUTE_DIRECTORY;
}

std::optional<FileId> IdOf(File file) {
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(Handle(file), &information)) return std::nullopt;
  return FileId{information.dwVolumeSerialNumber,
                std::uint64_t{information.nFileIndexHigh} << 32 | information.nFileIndexLow};
}

std::optional<FileId> IdOf(const fs::path& path) {
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const std::optional<FileId> id = IdOf(FileOf(file));
  CloseHandle(file);
  return id;
}

// Asked of the name only for a file on a disk: asking a named pipe's name takes its connection.
fs::path LinkTarget(const fs::path& path, File opened) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return path;
  const DWORD size = GetFinalPathNameByHandleW(Handle(opened), nullptr, 0, 0);
  std::vector<wchar_t> target(size);
  const DWORD length = GetFinalPathNameByHandleW(Handle(opened), target.data(), size, 0);
  if (size == 0 || length >= size) return path;
  return std::wstring(target.data(), length);
}

File CreateTemporary(const fs::path& path, File replaced) {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                  CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file != INVALID_HANDLE_VALUE && replaced != kNoFile) TakeAttributes(file, Handle(replaced));
  return FileOf(file);
}

bool Write(File file, std::span<const char> bytes) {
  while (!bytes.empty()) {
    const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD written = 0;
    if (!WriteFile(Handle(file), bytes.data(), count, &written, nullptr)) return false;
    bytes = bytes.subspan(written);
  }
  return true;
}

bool Seek(File file, std::uint64_t offset) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  return SetFilePointerEx(Handle(file), at, nullptr, FILE_BEGIN);
}

bool Close(File file) {
  return CloseHandle(Handle(file));
}

bool Replace(const fs::path& temporary, const fs::path& target, bool replacing) {
  if (!replacing) return MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING);
  return ReplaceFileW(FullName(target).c_str(), FullName(temporary).c_str(), nullptr, 0, nullptr,
                      nullptr);
}

void Remove(const fs::path& path) {
  DeleteFileW(path.c_str());
}

unsigned long ProcessId() {
  return GetCurrentProcessId();
}

void RemoveTemporaryOnStop() {
  static const bool caught = SetConsoleCtrlHandler(RemoveTemporaryAndStop, TRUE);
  static_cast<void>(caught);
}

void HoldStops() {
  AcquireSRWLockExclusive(&pendingLock);
}

void ReleaseStops() {
  ReleaseSRWLockExclusive(&pendingLock);
}

void SetStopRemoves(const wchar_t* temporary) {
  pendingTemporary = temporary;
}

} // namespace output_platform

std::string SystemErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text ? text : L"", length);
  LocalFree(text);
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' ||
                              message.back() == L' ' || message.back() == L'.'))
    message.pop_back();
  if (message.empty()) return "system error " + std::to_string(code);
  return PathText(fs::path(message));
}
