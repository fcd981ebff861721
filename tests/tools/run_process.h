#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs `command` (UTF-8 text, the program's path first) with its stdout and stderr written to the
// two files; answers its exit code, or -1 when it could not be started or did not exit normally.
int RunProcess(const std::vector<std::string>& command, const std::filesystem::path& stdoutFile,
               const std::filesystem::path& stderrFile);

#ifndef _WIN32
// The program of that name found through PATH; empty when there is none.
std::filesystem::path FindProgram(const std::string& name);

// Starts `command` as RunProcess runs it and answers its process id, or -1 when it could not be
// started.
int StartProcess(const std::vector<std::string>& command, const std::filesystem::path& stdoutFile,
                 const std::filesystem::path& stderrFile);
#endif
