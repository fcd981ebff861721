#pragma once

// A tool's output, written the way careful file tools write: into a new temporary file beside
// it (.NAME.PID.N.tmp), moved over the output only once complete and closed, so that a failed or
// interrupted run leaves no partial file and an existing output as it was. An output that is a
// symbolic link stays one: its target is replaced. A replaced output keeps its mode (POSIX) or
// its attributes and security (Windows); its hard links are broken. An existing output that is
// no file on a disk (a device such as /dev/null, a pipe) is written in place and never replaced
// or removed.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

// A file that the output must not be, named in the refusal ("input file").
struct KeptFile {
  std::filesystem::path path;
  std::string what;
};

// Every member throws rtl::Exception naming the output and the system's reason.
class OutputFile {
public:
  // Refuses an output that is one of `kept` (the same file by identity, also through a symbolic
  // or a hard link), a folder, or an existing file that the user may not open for writing.
  explicit OutputFile(const std::filesystem::path& path, std::span<const KeptFile> kept = {});
  // Removes the temporary file unless committed; on SIGINT, SIGTERM and SIGHUP (the console's
  // Ctrl-C, Ctrl-Break and closing on Windows) it is removed as well.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Write(std::span<const char> bytes);
  void Seek(std::uint64_t offset);
  // Closes the file and puts it in the output's place.
  void Commit();

  const std::filesystem::path& Path() const { return path_; }

private:
  struct Handle;
  void StartNew(unsigned long openError);
  // The files are the system's handles (output_platform.h).
  void RefuseKept(std::intptr_t existing, std::span<const KeptFile> kept) const;
  void StartTemporary(std::intptr_t replaced);
  [[noreturn]] void Fail(const std::string& reason) const;

  std::filesystem::path path_;
  std::unique_ptr<Handle> handle_;
};

// Writes the whole file safely, as OutputFile does.
void WriteWholeFile(const std::filesystem::path& path, std::span<const std::byte> bytes);

// The system's text for one of its error codes (errno on POSIX, GetLastError on Windows), in
// UTF-8.
std::string SystemErrorText(unsigned long code);
