/*
 * Serves one named pipe connection on a second thread. The constructor makes the pipe before it
 * starts the thread, so the host can open the name at once, and received_ is read only after the
 * join in Received.
 */
#include "test_pipe.h"

#include "output_file.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <system_error>

namespace {

HANDLE Server(std::intptr_t server) {
  return reinterpret_cast<HANDLE>(server);
}

std::wstring PipeName() {
  // The process id keeps test programs apart, the counter the pipes within one.
  static std::atomic<unsigned> made{0};
  return L"\\\\.\\pipe\\brovane-tools-test-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(made++);
}

} // namespace

PipeReader::PipeReader(const std::filesystem::path&, std::size_t keep) {
  const std::wstring name = PipeName();
  // Narrowing character by character works because PipeName uses ASCII only.
  name_ = std::string(name.begin(), name.end());
  const HANDLE server = CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND,
                                         PIPE_TYPE_BYTE | PIPE_WAIT, 1, 0, 1 << 16, 0, nullptr);
  if (server == INVALID_HANDLE_VALUE)
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), name_);
  server_ = reinterpret_cast<std::intptr_t>(server);
  reader_ = std::thread([this, keep] { Read(keep); });
}

PipeReader::~PipeReader() {
  if (reader_.joinable()) Received();
  // After the join, since Read uses this handle until it ends.
  CloseHandle(Server(server_));
}

void PipeReader::Read(std::size_t keep) {
  const HANDLE server = Server(server_);
  // ERROR_PIPE_CONNECTED means that the client came before this call, which is a connection too.
  if (!ConnectNamedPipe(server, nullptr) && GetLastError() != ERROR_PIPE_CONNECTED) return;
  char buffer[4096];
  while (received_.size() < keep) {
    const auto wanted = static_cast<DWORD>(std::min(sizeof buffer, keep - received_.size()));
    DWORD count = 0;
    if (!ReadFile(server, buffer, wanted, &count, nullptr) || count == 0) break;
    received_.insert(received_.end(), buffer, buffer + count);
  }
  DisconnectNamedPipe(server);
}

// The reader disconnects.
std::string PipeReader::ClosedReason() {
  return SystemErrorText(ERROR_PIPE_NOT_CONNECTED);
}

std::vector<std::uint8_t> PipeReader::Received() {
  const std::wstring name(name_.begin(), name_.end());
  // Stands in for a host that never came, so that ConnectNamedPipe returns. If the host did
  // connect, the only instance is taken and this opening fails.
  const HANDLE client =
      CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
  reader_.join();
  return received_;
}
