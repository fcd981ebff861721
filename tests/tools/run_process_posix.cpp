/*
 * Starts programs with posix_spawn and no shell, so each argument reaches the child as it is.
 * RunProcess is StartProcess plus a wait; whoever calls StartProcess directly has to wait for the
 * child.
 */
#include "run_process.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

std::filesystem::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    // For the last folder find answers npos, which min turns into the rest of the text:
    // "/bin:/usr/bin" gives "/bin", then "/usr/bin".
    const std::size_t colon = std::min(folders.find(':'), folders.size());
    const std::filesystem::path program = std::filesystem::path(folders.substr(0, colon)) / name;
    if (access(program.c_str(), X_OK) == 0) return program;
    folders.remove_prefix(std::min(colon + 1, folders.size()));
  }
  return {};
}

int StartProcess(const std::vector<std::string>& command, const std::filesystem::path& stdoutFile,
                 const std::filesystem::path& stderrFile) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  // posix_spawn finds the end of argv by this null. The other pointers borrow from `command`,
  // which outlives the call.
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const int flags = O_WRONLY | O_CREAT | O_TRUNC;
  posix_spawn_file_actions_addopen(&actions, 1, stdoutFile.c_str(), flags, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, stderrFile.c_str(), flags, 0644);
  pid_t child = 0;
  // Takes argv[0] as a path and does not search PATH, hence FindProgram.
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? child : -1;
}

int RunProcess(const std::vector<std::string>& command, const std::filesystem::path& stdoutFile,
               const std::filesystem::path& stderrFile) {
  const pid_t child = StartProcess(command, stdoutFile, stderrFile);
  if (child < 0) return -1;
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}
