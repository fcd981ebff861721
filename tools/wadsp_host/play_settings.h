#pragma once

#include <cstdint>

// How the host plays a file through a DSP module.
struct PlaySettings {
  std::int32_t blockFrames = 576; // one MPEG audio frame
  bool callConfig = false;        // call Config after Init
};
