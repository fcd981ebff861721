/*
 * Reads a FIFO on a second thread. received_ has no lock: the owner reads it only after the join
 * in Received.
 */
#include "test_pipe.h"

#include "output_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

PipeReader::PipeReader(const std::filesystem::path& folder, std::size_t keep)
    : name_((folder / "pipe.wav").string()) {
  if (mkfifo(name_.c_str(), 0600) != 0)
    throw std::system_error(errno, std::generic_category(), "mkfifo " + name_);
  reader_ = std::thread([this, keep] { Read(keep); });
}

PipeReader::~PipeReader() {
  // Destroying a thread that is still joinable would end the whole test program.
  if (reader_.joinable()) Received();
}

// Its opening waits for the host's.
void PipeReader::Read(std::size_t keep) {
  const int descriptor = open(name_.c_str(), O_RDONLY);
  if (descriptor < 0) return;
  char buffer[4096];
  while (received_.size() < keep) {
    const ssize_t count =
        read(descriptor, buffer, std::min(sizeof buffer, keep - received_.size()));
    if (count <= 0) break;
    received_.insert(received_.end(), buffer, buffer + count);
  }
  close(descriptor);
}

std::string PipeReader::ClosedReason() {
  return SystemErrorText(EPIPE);
}

std::vector<std::uint8_t> PipeReader::Received() {
  // Opening the FIFO for writing frees a Read still waiting in open, which then meets the end of
  // the data at once.
  if (const int writer = open(name_.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
  reader_.join();
  return received_;
}
