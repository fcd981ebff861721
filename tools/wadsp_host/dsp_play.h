#pragma once

#include "platform/winamp/WinampDSP.h"
#include "play_settings.h"
#include "wav_file.h"

#include <cstdint>
#include <vector>

// Runs the module from Init to Quit over the whole file, feeding it block by block in place as
// Winamp plays it, and answers the frames it handed back. Throws rtl::Exception when Init fails
// or a block comes back with a frame count outside 0 .. its own; Quit follows every Init that
// succeeded.
std::vector<std::uint8_t> PlayThroughModule(winampDSPModule& module, const WavFile& wav,
                                            const PlaySettings& settings);
