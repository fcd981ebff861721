#pragma once

// The sample path: Winamp's interleaved integer samples to one float buffer per channel, through
// the plug-in in place, through the soft clipper and back at their own width.

#include "host/DVSTPlugIn.h"

#include <cstdint>

// Limit(1.9 * TanhApproximation(x), -1, 1): gain 0.95 near zero, full scale from about 1.2049.
float SoftClip(float x);

// Whether the block's sample width is one that the path converts (8, 16 or 24 bits).
bool IsConvertedWidth(std::int32_t bitsPerSample);

// Has the slot process the block in place. The width must be a converted one and the buffer
// must hold sampleFrames * channels samples.
void ProcessWinampBlock(TVstPlugIn& slot, void* samples, std::int32_t sampleFrames,
                        std::int32_t bitsPerSample, std::int32_t channels, std::int32_t sampleRate);
