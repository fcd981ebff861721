/*
 * Writes, finds and removes files through the standard library, answering false where an operation
 * fails. One atomic flag makes writes fail for tests.
 */
#include "platform/os/headless/files.h"

#include <atomic>
#include <fstream>
#include <system_error>

namespace os {
namespace {

std::atomic<bool>& FailingWrite() {
  static std::atomic<bool> failing = false;
  return failing;
}

} // namespace

bool WriteFileBytes(const std::filesystem::path& file, std::span<const std::byte> bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  // Tested only after the open, which has already emptied the file, so that an injected fault
  // leaves it empty as FailingWrite describes.
  if (!out || FailingWrite()) return false;
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Buffered bytes may reach the file only now, so the result must be read after the close.
  out.close();
  return !out.fail();
}

bool FileExists(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::is_regular_file(file, error);
}

bool RemoveFile(const std::filesystem::path& file) {
  std::error_code error;
  return std::filesystem::remove(file, error);
}

void headless::InjectFileFault(FileFault) {
  FailingWrite() = true;
}

void headless::ClearFileFaults() {
  FailingWrite() = false;
}

} // namespace os
