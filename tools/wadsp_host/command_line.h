#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's arguments without its name, as UTF-8: on Windows from the wide command line, so
// that a file name outside the ANSI code page arrives intact.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// A path named by UTF-8 text.
inline std::filesystem::path PathFromUtf8(const std::string& text) {
  return std::u8string(text.begin(), text.end());
}

// A path as UTF-8 text, for messages.
inline std::string PathText(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return {text.begin(), text.end()};
}
