#pragma once

// The sample path: Winamp's interleaved integer samples to one float buffer per channel, through
// the plug-in in place, through the soft clipper and back at their own width.

#include "framework/DDSPBase.h"
#include "host/DVSTPlugIn.h"

#include <cstddef>
#include <cstdint>

// Limit(1.9 * TanhApproximation(x), -1, 1): gain 0.95 near zero, full scale from about 1.2049.
// A value that is not a number gives 0, any larger one (infinities too) full scale.
float SoftClip(float x);

// Whether the block's sample width is one that the path converts (8, 16 or 24 bits).
bool IsConvertedWidth(std::int32_t bitsPerSample);

// The per-channel buffers, kept from block to block so that steady playback allocates nothing;
// they grow when a block needs more channels or frames than any before.
class TWinampBlockBuffers {
public:
  // At least count buffers of at least frames values; buffers from `filled` on hold zeros in
  // their first frames values.
  TArrayOfSingleArray& Prepare(std::size_t count, std::size_t frames, std::size_t filled);

private:
  TArrayOfSingleArray buffers_;
  std::size_t frames_ = 0;
};

// Has the slot process the block in place. The width must be a converted one and the buffer
// must hold sampleFrames * channels samples.
void ProcessWinampBlock(TVstPlugIn& slot, TWinampBlockBuffers& buffers, void* samples,
                        std::int32_t sampleFrames, std::int32_t bitsPerSample,
                        std::int32_t channels, std::int32_t sampleRate);
