#pragma once

#include "platform/winamp/WinampDSP.h"
#include "play_settings.h"
#include "wav_file.h"

#include <cstdint>
#include <functional>
#include <span>

// Takes the frames that the module handed back, block by block.
using FrameSink = std::function<void(std::span<const std::uint8_t>)>;
// Told how many of the source's frames have been played so far.
using PlayProgressReport = std::function<void(std::uint64_t frames)>;

// Runs the module from Init to Quit over the source's data, feeding it block by block in place
// as Winamp plays it, and hands on the frames it gives back. Memory does not grow with the
// file. Throws rtl::Exception when Init fails or a block comes back with a frame count outside
// 0 .. its own; Quit follows every Init that succeeded.
void PlayThroughModule(winampDSPModule& module, WavReader& source, const FrameSink& sink,
                       const PlaySettings& settings, const PlayProgressReport& progress = {});
