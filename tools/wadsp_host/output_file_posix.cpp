#include "output_file.h"

#include "command_line.h"
#include "platform/rtl/exception.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Ctrl-C, kill's default and the terminal going away.
constexpr int kStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The temporary file that a stop signal removes, prepared before the signal can come; null while
// there is none. A signal handler may read a lock-free atomic.
std::atomic<const char*> pendingTemporary{nullptr};
static_assert(std::atomic<const char*>::is_always_lock_free);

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

// Once: the stop signals remove the temporary file. A signal the program was started to ignore
// stays ignored.
void CatchStopSignals() {
  static const bool caught = [] {
    for (const int signal : kStopSignals) {
      struct sigaction action {};
      sigaction(signal, nullptr, &action);
      if (action.sa_handler == SIG_IGN) continue;
      action.sa_handler = RemoveTemporaryAndStop;
      action.sa_mask = StopSignals();
      action.sa_flags = SA_RESETHAND;
      sigaction(signal, &action, nullptr);
    }
    return true;
  }();
  static_cast<void>(caught);
}

// Holds the stop signals back while the temporary file comes or goes, so that a signal never
// finds it made but unknown, or known but gone.
class StopSignalsHeld {
public:
  StopSignalsHeld() {
    const sigset_t stop = StopSignals();
    sigprocmask(SIG_BLOCK, &stop, &before_);
  }
  ~StopSignalsHeld() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  StopSignalsHeld(const StopSignalsHeld&) = delete;
  StopSignalsHeld& operator=(const StopSignalsHeld&) = delete;

private:
  sigset_t before_;
};

[[noreturn]] void ThrowFileError(const std::string& action, const fs::path& path, int code) {
  throw rtl::Exception("cannot " + action + " " + PathText(path) + ": " + SystemErrorText(code));
}

// Where the output goes: the target of a symbolic link, which stays a link to it.
fs::path Target(const fs::path& path) {
  struct stat facts {};
  if (lstat(path.c_str(), &facts) != 0 || !S_ISLNK(facts.st_mode)) return path;
  std::error_code error;
  const fs::path target = fs::canonical(path, error);
  return error ? path : target;
}

fs::path TemporaryName(const fs::path& target, unsigned attempt) {
  return target.parent_path() / ("." + target.filename().string() + "." + std::to_string(getpid()) +
                                 "." + std::to_string(attempt) + ".tmp");
}

} // namespace

struct OutputFile::Handle {
  int descriptor = -1;
  fs::path target;
  std::string temporary; // empty when the output is written in place
};

OutputFile::OutputFile(const fs::path& path) : path_(path), handle_(std::make_unique<Handle>()) {
  handle_->target = Target(path);
  const fs::path& target = handle_->target;
  struct stat facts {};
  const bool exists = stat(target.c_str(), &facts) == 0;
  if (exists && S_ISDIR(facts.st_mode))
    throw rtl::Exception("cannot write " + PathText(path) + ": it is a folder");
  if (exists && !S_ISREG(facts.st_mode)) {
    handle_->descriptor = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (handle_->descriptor < 0) ThrowFileError("write", path, errno);
    return;
  }

  CatchStopSignals();
  for (unsigned attempt = 0; handle_->descriptor < 0; ++attempt) {
    std::string temporary = TemporaryName(target, attempt).string();
    const StopSignalsHeld held;
    handle_->descriptor =
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
    if (handle_->descriptor < 0) {
      if (errno == EEXIST && attempt < 100) continue;
      ThrowFileError("write", path, errno);
    }
    handle_->temporary = std::move(temporary);
    pendingTemporary = handle_->temporary.c_str();
  }
  // A replaced output keeps its permissions.
  if (exists) fchmod(handle_->descriptor, facts.st_mode & 07777);
}

OutputFile::~OutputFile() {
  if (handle_->descriptor >= 0) close(handle_->descriptor);
  if (handle_->temporary.empty()) return;
  const StopSignalsHeld held;
  pendingTemporary = nullptr;
  unlink(handle_->temporary.c_str());
}

void OutputFile::Write(std::span<const char> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(handle_->descriptor, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) ThrowFileError("write", path_, errno);
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
}

void OutputFile::Seek(std::uint64_t offset) {
  if (lseek(handle_->descriptor, static_cast<off_t>(offset), SEEK_SET) < 0)
    ThrowFileError("write", path_, errno);
}

void OutputFile::Commit() {
  const int descriptor = handle_->descriptor;
  handle_->descriptor = -1;
  if (close(descriptor) != 0) ThrowFileError("write", path_, errno);
  if (handle_->temporary.empty()) return;
  const StopSignalsHeld held;
  if (rename(handle_->temporary.c_str(), handle_->target.c_str()) != 0)
    ThrowFileError("write", path_, errno);
  pendingTemporary = nullptr;
  handle_->temporary.clear();
}

void RefuseOutputThatIsInput(const fs::path& input, const fs::path& output) {
  struct stat in {
  }, out{};
  if (stat(input.c_str(), &in) != 0 || stat(output.c_str(), &out) != 0) return;
  if (in.st_dev == out.st_dev && in.st_ino == out.st_ino)
    throw rtl::Exception("the output " + PathText(output) + " is the input file " +
                         PathText(input) + ": writing it would destroy the input");
}

std::string SystemErrorText(unsigned long code) {
  return std::strerror(static_cast<int>(code));
}
