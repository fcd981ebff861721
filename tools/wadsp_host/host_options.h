#pragma once

#include "platform/rtl/exception.h"
#include "play_settings.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

struct HostOptions {
  std::filesystem::path library;
  std::filesystem::path input;
  std::filesystem::path output;
  PlaySettings play;
  std::int32_t cycles = 1;    // Init .. Quit runs over the file; the last one is written
  bool progress = false;      // a progress line also when standard error is no terminal
  bool help = false;          // show the usage and do nothing else
  std::filesystem::path clip; // write the built-in test clip there and play nothing
};

// A command line that cannot be followed.
class UsageError : public rtl::Exception {
public:
  using rtl::Exception::Exception;
};

extern const char kHostUsage[];

// `args` without the program name.
HostOptions ParseHostOptions(std::span<const std::string> args);
