#pragma once

// The few system calls under the output flow of output_file.cpp, one file per system. A file
// is the system's handle (a descriptor, a HANDLE) in an integer. A call that fails answers
// false or kNoFile and leaves the system's error code for LastError; SystemErrorText
// (output_file.h) says it.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace output_platform {

using File = std::intptr_t;
inline constexpr File kNoFile = -1;

enum class ErrorKind { missing, denied, exists, other };

unsigned long LastError();
ErrorKind KindOf(unsigned long code);

// Opens an existing file for writing as it is, through links. This is the output's only
// opening: a named pipe takes one connection, and the type and the identity are asked of it.
File OpenExisting(const std::filesystem::path& path);
// A file on a disk, replaced rather than written in place.
bool IsDiskFile(File file);
bool IsFolder(const std::filesystem::path& path);

// What tells two names of one file apart from two files.
struct FileId {
  std::uint64_t volume;
  std::uint64_t index;
  bool operator==(const FileId&) const = default;
};
std::optional<FileId> IdOf(File file);
std::optional<FileId> IdOf(const std::filesystem::path& path);

// The file that `path`, opened as `opened`, names: the target when `path` is a symbolic link.
std::filesystem::path LinkTarget(const std::filesystem::path& path, File opened);

// Makes a new file for writing, never over an existing one. One that is to replace `replaced`
// (kNoFile for none) takes its mode (POSIX) or attributes (Windows).
File CreateTemporary(const std::filesystem::path& path, File replaced);
bool Write(File file, std::span<const char> bytes);
bool Seek(File file, std::uint64_t offset);
bool Close(File file);
// Puts the temporary file in the target's place. `replacing`: the target was there when the
// output was opened; Windows replaces it with ReplaceFileW, which keeps its security.
bool Replace(const std::filesystem::path& temporary, const std::filesystem::path& target,
             bool replacing);
void Remove(const std::filesystem::path& path);
unsigned long ProcessId();

// The stops of the program (SIGINT, SIGTERM, SIGHUP; the console's Ctrl-C, Ctrl-Break and
// closing) remove the temporary file named last. Held while it comes or goes, so that a stop
// never finds it made but unknown, or known but gone.
void RemoveTemporaryOnStop();
void HoldStops();
void ReleaseStops();
// Null for none; called while the stops are held. The text lives until it is replaced.
void SetStopRemoves(const std::filesystem::path::value_type* temporary);

} // namespace output_platform
