/*
 * Wraps POSIX descriptors and paths for writing an output, directly or through a temporary file
 * renamed over it, and deletes that temporary file when a stop signal ends the program. Failures
 * come back as false, a negative descriptor or an empty optional, with the reason in errno for
 * LastError and KindOf. The signal handler and the ordinary code share pendingTemporary.
 * RemoveTemporaryOnStop installs the handler, and creating, renaming or removing the file belongs
 * with its SetStopRemoves call between HoldStops and ReleaseStops, so that no signal finds the two
 * out of step.
 */
#include "output_file.h"
#include "output_platform.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace output_platform {

namespace {

// Ctrl-C, kill's default and the terminal going away.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file that a stop signal removes; null while there is none. A signal handler
// may read a lock-free atomic.
std::atomic<const char*> pendingTemporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

// The signal mask before HoldStops.
sigset_t maskBeforeHold;

// The signal is blocked while its handler runs, so raise only leaves it pending; it strikes on
// return, and the parent sees a death by that signal.
extern "C" void RemoveTemporaryAndStop(int signal) {
  if (const char* path = pendingTemporary.load()) unlink(path);
  // The handler was reset to the default action, which ends the program once this returns.
  raise(signal);
}

sigset_t StopSignals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kStopSignals) sigaddset(&set, signal);
  return set;
}

// An inode number is unique only within its device, so both make up the identity.
FileId IdFromFacts(const struct stat& facts) {
  return FileId{static_cast<std::uint64_t>(facts.st_dev), static_cast<std::uint64_t>(facts.st_ino)};
}

} // namespace

// Must be read before another system call overwrites errno.
unsigned long LastError() {
  return static_cast<unsigned long>(errno);
}

ErrorKind KindOf(unsigned long code) {
  switch (code) {
  case ENOENT:
    return ErrorKind::missing;
  case EACCES:
  case EPERM:
    return ErrorKind::denied;
  case EEXIST:
    return ErrorKind::exists;
  default:
    return ErrorKind::other;
  }
}

File OpenExisting(const fs::path& path) {
  // Neither O_CREAT nor O_TRUNC: a missing file fails with ENOENT, and an existing one keeps its
  // contents.
  const int descriptor = open(path.c_str(), O_WRONLY | O_CLOEXEC);
  struct stat facts {};
  // A reader that goes away fails the next write with EPIPE, reported as any write error,
  // instead of ending the program without a word.
  if (descriptor >= 0 && fstat(descriptor, &facts) == 0 && S_ISFIFO(facts.st_mode))
    signal(SIGPIPE, SIG_IGN);
  return descriptor;
}

bool IsDiskFile(File file) {
  struct stat facts {};
  return fstat(static_cast<int>(file), &facts) == 0 && S_ISREG(facts.st_mode);
}

bool IsFolder(const fs::path& path) {
  struct stat facts {};
  return stat(path.c_str(), &facts) == 0 && S_ISDIR(facts.st_mode);
}

std::optional<FileId> IdOf(File file) {
  struct stat facts {};
  if (fstat(static_cast<int>(file), &facts) != 0) return std::nullopt;
  return IdFromFacts(facts);
}

std::optional<FileId> IdOf(const fs::path& path) {
  struct stat facts {};
  // stat follows symbolic links, so a link and its target get the same id.
  if (stat(path.c_str(), &facts) != 0) return std::nullopt;
  return IdFromFacts(facts);
}

fs::path LinkTarget(const fs::path& path, File) {
  struct stat facts {};
  if (lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return path;
  std::error_code error;
  // A dangling link cannot be resolved, and the path comes back as it was given.
  const fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

File CreateTemporary(const fs::path& path, File replaced) {
  struct stat facts {};
  const bool replacing = replaced != kNoFile && fstat(static_cast<int>(replaced), &facts) == 0;
  const int descriptor =
      open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, replacing ? 0600 : 0666);
  // The mask drops the file type bits: 0100644 becomes 0644.
  if (descriptor >= 0 && replacing) fchmod(descriptor, facts.st_mode & 07777);
  return descriptor;
}

bool Write(File file, std::span<const char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(static_cast<int>(file), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round offers the other 6.
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return true;
}

bool Seek(File file, std::uint64_t offset) {
  return lseek(static_cast<int>(file), static_cast<off_t>(offset), SEEK_SET) >= 0;
}

bool Close(File file) {
  return close(static_cast<int>(file)) == 0;
}

bool Replace(const fs::path& temporary, const fs::path& target, bool) {
  // rename swaps the name in one step, so readers see the old file or the new one; both paths must
  // be on one file system.
  return rename(temporary.c_str(), target.c_str()) == 0;
}

void Remove(const fs::path& path) {
  unlink(path.c_str());
}

unsigned long ProcessId() {
  return static_cast<unsigned long>(getpid());
}

// Once. A signal the program was started to ignore stays ignored.
void RemoveTemporaryOnStop() {
  static const bool caught = [] {
    for (const int signal : kStopSignals) {
      struct sigaction action {};
      sigaction(signal, nullptr, &action);
      if (action.sa_handler == SIG_IGN) continue;
      action.sa_handler = RemoveTemporaryAndStop;
      // Blocks all three signals during the handler, so a second one cannot interrupt it.
      action.sa_mask = StopSignals();
      action.sa_flags = SA_RESETHAND;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  static_cast<void>(caught);
}

void HoldStops() {
  const sigset_t stop = StopSignals();
  // There is one saved mask, so holds must not nest: a second would save the already blocked
  // state.
  sigprocmask(SIG_BLOCK, &stop, &maskBeforeHold);
}

void ReleaseStops() {
  // A stop signal that arrived during the hold is delivered here.
  sigprocmask(SIG_SETMASK, &maskBeforeHold, nullptr);
}

void SetStopRemoves(const char* temporary) {
  // Only the pointer is kept: the text must stay alive and unchanged until another pointer or null
  // is set.
  pendingTemporary = temporary;
}

} // namespace output_platform

std::string SystemErrorText(unsigned long code) {
  return std::strerror(static_cast<int>(code));
}
