#pragma once

// The host's output, written the way careful file tools write: into a new temporary file beside
// it, moved over the output only once complete and closed, so that a failed or interrupted run
// leaves no partial file and an existing output as it was. An existing output that is no regular
// file (a device such as /dev/null, a pipe) is written in place and never replaced or removed.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

// Every member throws rtl::Exception naming the output and the system's reason.
class OutputFile {
public:
  explicit OutputFile(const std::filesystem::path& path);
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
  std::filesystem::path path_;
  std::unique_ptr<Handle> handle_;
};

// Throws rtl::Exception when `output` is the file `input` is: the same file by identity, also
// through a symbolic or a hard link. A missing output is no file yet.
void RefuseOutputThatIsInput(const std::filesystem::path& input,
                             const std::filesystem::path& output);

// The system's text for one of its error codes (errno on POSIX, GetLastError on Windows).
std::string SystemErrorText(unsigned long code);
