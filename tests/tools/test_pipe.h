#pragma once

// A pipe for the host to write its output into, with a reader on a thread of its own that takes
// up to `keep` bytes and then closes its end: a FIFO in the test's folder, or a named pipe of
// one connection on Windows.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <thread>
#include <vector>

class PipeReader {
public:
  explicit PipeReader(const std::filesystem::path& folder,
                      std::size_t keep = std::numeric_limits<std::size_t>::max());
  ~PipeReader();
  PipeReader(const PipeReader&) = delete;
  PipeReader& operator=(const PipeReader&) = delete;

  // The name that the host opens.
  const std::string& Name() const { return name_; }
  // Waits for the reader, letting it go if the host never opened the pipe, and answers what it
  // read.
  std::vector<std::uint8_t> Received();
  // What the system tells a writer once the reader has closed its end.
  static std::string ClosedReason();

private:
  void Read(std::size_t keep);

  std::string name_;
  // The reading end on Windows, made before the host opens it; unused with a FIFO.
  [[maybe_unused]] std::intptr_t server_ = -1;
  std::vector<std::uint8_t> received_;
  std::thread reader_;
};
