#include "frontend/WADSPVST.h"
#include "frontend/WADSPVSTForm.h"
#include "frontend/WADSPVSTSamples.h"

namespace {

// Guarded by the process lock; kept for the library's life so that blocks reuse them.
TWinampBlockBuffers& BlockBuffers() {
  static TWinampBlockBuffers buffers;
  return buffers;
}

} // namespace

// A block that cannot be processed passes unchanged; no failure reaches Winamp.
std::int32_t WINAMP_DSP_CALL ModifySamples(winampDSPModule* module, void* samples,
                                           std::int32_t sampleFrames, std::int32_t bitsPerSample,
                                           std::int32_t channels, std::int32_t sampleRate) {
  try {
    const TProcessLockHold hold;
    TFmWinAmpVST* window = HostWindowOf(module);
    if (!window || !IsConvertedWidth(bitsPerSample)) return sampleFrames;
    // A count that cannot describe a block is not trusted with the samples.
    if (sampleFrames < 0 || (sampleFrames > 0 && channels > 0 && !samples)) return sampleFrames;
    TVstHost* host = window->VstHost();
    if (!host || host->VstPlugIns().Count() < 1) return sampleFrames;
    TVstPlugIn& slot = host->GetVstPlugIn(0);
    if (!slot.Active()) return sampleFrames;
    ProcessWinampBlock(slot, BlockBuffers(), samples, sampleFrames, bitsPerSample, channels,
                       sampleRate);
  } catch (...) {
  }
  return sampleFrames;
}
