#pragma once

// The sample path: Winamp's interleaved integer samples to one float buffer per channel, through
// the plug-in in place, through the soft clipper and back at their own width.

#include "framework/DDSPBase.h"
#include "host/DVSTPlugIn.h"

#include <cstddef>
#include <cstdint>

// Limit(1.9 * TanhApproximation(x), -1, 1): gain 0.95 near zero, full scale from about 1.2049.
// A value that is not a number gives 0, any larger one (infinities too) full scale.
inline float SoftClip(float x) {
  // From 2 on the result is full scale already; bounding the input keeps the approximation's
  // intermediates finite, which would otherwise turn huge values and infinities negative.
  const float bounded = x != x ? 0.0f : Limit(x, -2.0f, 2.0f);
  const auto driven = static_cast<float>(1.9 * static_cast<double>(TanhApproximation(bounded)));
  return Limit(driven, -1.0f, 1.0f);
}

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
