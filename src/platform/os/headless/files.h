#pragma once

#include "platform/os/files.h"

// Test controls of the headless file writing.
namespace os::headless {

enum class FileFault {
  FailingWrite, // WriteFileBytes creates or empties the file, then fails without writing
};

void InjectFileFault(FileFault fault);
void ClearFileFaults();

} // namespace os::headless
