#pragma once

// Where the build put the host and the test libraries, and where the tests keep their files
// (set by the build).

#include <filesystem>
#include <string>

inline std::filesystem::path HostProgram() {
  return WADSP_HOST_PROGRAM;
}

inline std::filesystem::path TestLibrary(const std::string& name) {
  return std::filesystem::path(TEST_LIBRARY_DIR) / (name + TEST_LIBRARY_SUFFIX);
}

inline std::filesystem::path TestFilesDir() {
  return TEST_FILES_DIR;
}
