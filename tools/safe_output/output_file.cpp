/*
 * Sends output to a temporary file that takes the target's place at Commit, or straight into an
 * existing output that is no disk file. The constructor chooses by opening what is there; an empty
 * `temporary` marks the in-place case from then on. Handle's destructor does the cleanup, removing
 * the temporary file unless Commit has cleared its name. Making, moving and removing that file
 * each happen with stops held, together with the change of the registered name.
 */
#include "output_file.h"

#include "output_platform.h"
#include "platform/rtl/exception.h"
#include "utf8_path.h"

#include <optional>
#include <utility>

namespace fs = std::filesystem;
using namespace output_platform;

namespace {

// Names taken by other runs are passed over, up to this many.
constexpr unsigned kTemporaryAttempts = 100;

class StopsHeld {
public:
  StopsHeld() { HoldStops(); }
  ~StopsHeld() { ReleaseStops(); }
  StopsHeld(const StopsHeld&) = delete;
  StopsHeld& operator=(const StopsHeld&) = delete;
};

// For out/a.txt, process 42 and attempt 0 this gives out/.a.txt.42.0.tmp, in the target's own
// folder.
fs::path TemporaryName(const fs::path& target, unsigned attempt) {
  fs::path name = ".";
  name += target.filename();
  name += "." + std::to_string(ProcessId()) + "." + std::to_string(attempt) + ".tmp";
  return target.parent_path() / name;
}

// Closed at the end unless released.
class OpenedFile {
public:
  explicit OpenedFile(File file) : file_(file) {}
  ~OpenedFile() {
    if (file_ != kNoFile) Close(file_);
  }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  File Release() { return std::exchange(file_, kNoFile); }

private:
  File file_;
};

std::string FolderText(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? "the current folder" : "the folder " + PathText(folder);
}

} // namespace

struct OutputFile::Handle {
  File file = kNoFile;
  fs::path target;    // where the output goes: the target of a symbolic link
  fs::path temporary; // empty when the output is written in place
  bool replacing = false;

  // Runs also when OutputFile's constructor throws, since handle_ is complete by then. The file is
  // closed first, because Windows may not remove one that is open.
  ~Handle() {
    if (file != kNoFile) Close(file);
    if (temporary.empty()) return;
    const StopsHeld held;
    SetStopRemoves(nullptr);
    Remove(temporary);
  }
};

OutputFile::OutputFile(const fs::path& path, std::span<const KeptFile> kept)
    : path_(path), handle_(std::make_unique<Handle>()) {
  handle_->target = path_;
  const File existing = OpenExisting(path_);
  if (existing == kNoFile) {
    // The error code is read at once, before StartNew's IsFolder call can replace it.
    StartNew(LastError());
    return;
  }
  // Closes the opened output on the ways out below, also when RefuseKept throws, unless the
  // in-place branch takes it over.
  OpenedFile opened(existing);
  RefuseKept(existing, kept);
  if (!IsDiskFile(existing)) {
    handle_->file = opened.Release();
    return;
  }
  // The opening only asked what the output is; the temporary file takes its place.
  handle_->target = LinkTarget(path_, existing);
  handle_->replacing = true;
  StartTemporary(existing);
}

OutputFile::~OutputFile() = default;

// There is no output to open: it is made, unless something is there that may not be written.
void OutputFile::StartNew(unsigned long openError) {
  if (IsFolder(path_)) Fail("it is a folder");
  if (KindOf(openError) != ErrorKind::missing) Fail(SystemErrorText(openError));
  StartTemporary(kNoFile);
}

void OutputFile::RefuseKept(File existing, std::span<const KeptFile> kept) const {
  const std::optional<FileId> id = IdOf(existing);
  for (const KeptFile& file : kept) {
    // The test of `id` keeps two empty optionals from comparing equal, which would refuse an
    // output merely because neither file has an identity.
    if (id && id == IdOf(file.path))
      throw rtl::Exception("the output " + PathText(path_) + " is the " + file.what + " " +
                           PathText(file.path) + ": writing it would destroy the " + file.what);
  }
}

void OutputFile::StartTemporary(File replaced) {
  RemoveTemporaryOnStop();
  for (unsigned attempt = 0;; ++attempt) {
    fs::path temporary = TemporaryName(handle_->target, attempt);
    const StopsHeld held;
    const File file = CreateTemporary(temporary, replaced);
    const unsigned long error = LastError();
    if (file != kNoFile) {
      handle_->file = file;
      handle_->temporary = std::move(temporary);
      SetStopRemoves(handle_->temporary.c_str());
      return;
    }
    // Attempts run from 0 to 99; a name taken on the last one falls through to the failure. Each
    // `continue` ends the hold, so a stop can act between tries.
    if (KindOf(error) == ErrorKind::exists && attempt + 1 < kTemporaryAttempts) continue;
    if (KindOf(error) == ErrorKind::denied)
      Fail(FolderText(handle_->target) +
           " does not let you make the temporary file beside it: " + SystemErrorText(error));
    Fail(SystemErrorText(error));
  }
}

void OutputFile::Fail(const std::string& reason) const {
  throw rtl::Exception("cannot write " + PathText(path_) + ": " + reason);
}

void OutputFile::Write(std::span<const char> bytes) {
  if (!output_platform::Write(handle_->file, bytes)) Fail(SystemErrorText(LastError()));
}

void OutputFile::Seek(std::uint64_t offset) {
  if (!output_platform::Seek(handle_->file, offset)) Fail(SystemErrorText(LastError()));
}

void OutputFile::Commit() {
  // The handle is cleared before the result of Close is known, so the destructor does not close it
  // a second time after a failure.
  if (!Close(std::exchange(handle_->file, kNoFile))) Fail(SystemErrorText(LastError()));
  if (handle_->temporary.empty()) return;
  const StopsHeld held;
  if (!Replace(handle_->temporary, handle_->target, handle_->replacing))
    Fail(SystemErrorText(LastError()));
  // Reached only once the move has worked. If it fails, the name stays set and the destructor
  // removes the temporary file.
  SetStopRemoves(nullptr);
  handle_->temporary.clear();
}

void WriteWholeFile(const fs::path& path, std::span<const std::byte> bytes) {
  OutputFile file(path);
  file.Write({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  file.Commit();
}
