#pragma once

// The command lines of editor-snapshot and lcd-characters. A command line that a tool cannot
// follow is answered on stderr with the argument at fault and why, then the usage.

#include "editor_session.h"

#include <optional>
#include <string>

// What editor-snapshot draws, and into which file.
struct TSnapshotOptions {
  TEditorState state;
  std::string output;
};

// Each reads its tool's command line and returns the exit code when the tool is to stop there:
// 0 after showing the usage on --help, 2 after refusing the command line.
std::optional<int> ReadSnapshotArguments(int argc, const char* const* argv,
                                         TSnapshotOptions& options);
// lcd-characters takes its output file alone, which is then argv[1].
std::optional<int> ReadCharactersArguments(int argc, const char* const* argv);
