/*
 * Runs a program from a single command line, since Windows passes no argument array, and waits for
 * its end. Quoted builds that line so that the child splits it into the same arguments, and the
 * output files reach the child as inherited handles.
 */
#include "run_process.h"

#include <windows.h>

namespace {

// Quoted so that the child's command-line parser gives back `arg` unchanged.
std::wstring Quoted(const std::wstring& arg) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : arg) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are special only in front of a quote: a\b stays as it is, while a\"b becomes
    // a\\\"b, two for the backslash and one for the quote.
    out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(backslashes * 2, L'\\');
  return out + L"\"";
}

HANDLE InheritableOutput(const std::filesystem::path& file) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  return CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                     FILE_ATTRIBUTE_NORMAL, nullptr);
}

} // namespace

int RunProcess(const std::vector<std::string>& command, const std::filesystem::path& stdoutFile,
               const std::filesystem::path& stderrFile) {
  std::wstring commandLine;
  for (const std::string& arg : command)
    commandLine += (commandLine.empty() ? L"" : L" ") +
                   Quoted(std::filesystem::path(std::u8string(arg.begin(), arg.end())).wstring());

  const HANDLE out = InheritableOutput(stdoutFile);
  const HANDLE err = InheritableOutput(stderrFile);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = out;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into the command line, so it gets the string's own buffer.
  const bool started = out != INVALID_HANDLE_VALUE && err != INVALID_HANDLE_VALUE &&
                       CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  // The child holds its own inherited copies; these are closed whether it started or not.
  if (out != INVALID_HANDLE_VALUE) CloseHandle(out);
  if (err != INVALID_HANDLE_VALUE) CloseHandle(err);
  if (!started) return -1;

  DWORD exitCode = 0;
  WaitForSingleObject(process.hProcess, INFINITE);
  const bool exited = GetExitCodeProcess(process.hProcess, &exitCode);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return exited ? static_cast<int>(exitCode) : -1;
}
