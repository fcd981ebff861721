/*
 * Keeps the target's old content until a new file is complete. Bytes go to a temporary file in the
 * target's folder; Commit closes it and renames it over the target, and destruction without that
 * rename deletes it. A target that is not on a disk, such as a device or pipe, is written
 * directly. The temporary's name is published in a global under a lock, so that a console stop can
 * delete it.
 */
#include "output_file.h"

#include "command_line.h"
#include "platform/rtl/exception.h"

#include <windows.h>

#include <algorithm>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// The temporary file that the console's Ctrl-C, Ctrl-Break or closing removes, and the lock that
// keeps it from coming or going meanwhile. The console runs its handler on a thread of its own.
SRWLOCK pendingLock = SRWLOCK_INIT;
const wchar_t* pendingTemporary = nullptr;

BOOL WINAPI RemoveTemporaryOnStop(DWORD) {
  // Kept until the program ends: nothing may put the file in place after this.
  AcquireSRWLockExclusive(&pendingLock);
  // The file stays open, shared for deletion: it goes when the program's handles close.
  if (pendingTemporary) DeleteFileW(pendingTemporary);
  // The next handler, the system's, ends the program.
  return FALSE;
}

// The lock is not recursive: taking it twice in one thread would hang. Once the stop handler has
// run it stays taken, so a thread that gets here waits until the process ends.
class PendingLockHeld {
public:
  PendingLockHeld() { AcquireSRWLockExclusive(&pendingLock); }
  ~PendingLockHeld() { ReleaseSRWLockExclusive(&pendingLock); }
  PendingLockHeld(const PendingLockHeld&) = delete;
  PendingLockHeld& operator=(const PendingLockHeld&) = delete;
};

void CatchConsoleStops() {
  static const bool caught = SetConsoleCtrlHandler(RemoveTemporaryOnStop, TRUE);
  static_cast<void>(caught);
}

[[noreturn]] void ThrowFileError(const std::string& action, const fs::path& path, DWORD code) {
  throw rtl::Exception("cannot " + action + " " + PathText(path) + ": " + SystemErrorText(code));
}

struct FileFacts {
  BY_HANDLE_FILE_INFORMATION information;
  DWORD type;      // FILE_TYPE_DISK for a file or folder on a disk
  bool identified; // the information is there
};

// What an existing file is; nothing when it cannot be opened to ask (a missing one above all).
std::optional<FileFacts> Facts(const fs::path& path) {
  // Access 0 asks for no read or write rights, and backup semantics are what let CreateFileW open
  // a folder.
  const HANDLE file =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  FileFacts facts{};
  facts.type = GetFileType(file);
  facts.identified = GetFileInformationByHandle(file, &facts.information);
  CloseHandle(file);
  return facts;
}

// The target's own folder keeps the later rename on one volume. For out.wav, process 1234 and
// attempt 0 the name is .out.wav.1234.0.tmp.
fs::path TemporaryName(const fs::path& target, unsigned attempt) {
  return target.parent_path() /
         (L"." + target.filename().wstring() + L"." + std::to_wstring(GetCurrentProcessId()) +
          L"." + std::to_wstring(attempt) + L".tmp");
}

} // namespace

struct OutputFile::Handle {
  HANDLE file = INVALID_HANDLE_VALUE;
  std::wstring temporary; // empty when the output is written in place
};

OutputFile::OutputFile(const fs::path& path) : path_(path), handle_(std::make_unique<Handle>()) {
  if (const std::optional<FileFacts> facts = Facts(path)) {
    if (facts->identified && facts->information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
      throw rtl::Exception("cannot write " + PathText(path) + ": it is a folder");
    // With no temporary recorded, Commit and the destructor only close this handle.
    if (facts->type != FILE_TYPE_DISK) {
      handle_->file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_->file == INVALID_HANDLE_VALUE) ThrowFileError("write", path, GetLastError());
      return;
    }
  }

  CatchConsoleStops();
  for (unsigned attempt = 0; handle_->file == INVALID_HANDLE_VALUE; ++attempt) {
    std::wstring temporary = TemporaryName(path, attempt).wstring();
    // Held from creation until the name is published, so that a stop cannot fall between the two
    // and leave the file behind.
    const PendingLockHeld held;
    handle_->file = CreateFileW(temporary.c_str(), GENERIC_WRITE, FILE_SHARE_DELETE, nullptr,
                                CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle_->file == INVALID_HANDLE_VALUE) {
      const DWORD error = GetLastError();
      // CREATE_NEW refuses a name that exists; the next number is tried then, up to attempt 100.
      if (error == ERROR_FILE_EXISTS && attempt < 100) continue;
      ThrowFileError("write", path, error);
    }
    handle_->temporary = std::move(temporary);
    // Taken after the move: a short string's characters move with it, so an earlier pointer would
    // dangle.
    pendingTemporary = handle_->temporary.c_str();
  }
}

OutputFile::~OutputFile() {
  if (handle_->file != INVALID_HANDLE_VALUE) CloseHandle(handle_->file);
  if (handle_->temporary.empty()) return;
  const PendingLockHeld held;
  pendingTemporary = nullptr;
  DeleteFileW(handle_->temporary.c_str());
}

void OutputFile::Write(std::span<const char> bytes) {
  while (!bytes.empty()) {
    // WriteFile takes a 32-bit count, so 3 GiB goes out in calls of at most 1 GiB. The loop
    // advances by what was written, which continues a short write.
    const auto count = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1 << 30));
    DWORD written = 0;
    if (!WriteFile(handle_->file, bytes.data(), count, &written, nullptr))
      ThrowFileError("write", path_, GetLastError());
    bytes = bytes.subspan(written);
  }
}

void OutputFile::Seek(std::uint64_t offset) {
  LARGE_INTEGER at;
  at.QuadPart = static_cast<LONGLONG>(offset);
  if (!SetFilePointerEx(handle_->file, at, nullptr, FILE_BEGIN))
    ThrowFileError("write", path_, GetLastError());
}

void OutputFile::Commit() {
  const HANDLE file = handle_->file;
  // Marked closed first, so that the destructor does not close the handle again if this throws.
  handle_->file = INVALID_HANDLE_VALUE;
  if (!CloseHandle(file)) ThrowFileError("write", path_, GetLastError());
  if (handle_->temporary.empty()) return;
  const PendingLockHeld held;
  // When the rename fails the name stays recorded, and the destructor deletes the temporary.
  if (!MoveFileExW(handle_->temporary.c_str(), path_.c_str(), MOVEFILE_REPLACE_EXISTING))
    ThrowFileError("write", path_, GetLastError());
  pendingTemporary = nullptr;
  handle_->temporary.clear();
}

void RefuseOutputThatIsInput(const fs::path& input, const fs::path& output) {
  // Volume serial and file index identify the file itself, so a hard link or another spelling of
  // the path is caught too. An output that does not exist yet passes.
  const std::optional<FileFacts> in = Facts(input), out = Facts(output);
  if (!in || !out || !in->identified || !out->identified) return;
  const BY_HANDLE_FILE_INFORMATION &a = in->information, &b = out->information;
  if (a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
      a.nFileIndexLow == b.nFileIndexLow)
    throw rtl::Exception("the output " + PathText(output) + " is the input file " +
                         PathText(input) + ": writing it would destroy the input");
}

std::string SystemErrorText(unsigned long code) {
  wchar_t* text = nullptr;
  // The system allocates the text, hence the cast and LocalFree. On failure the pointer stays null
  // and the length 0, which ends in the numeric message.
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
