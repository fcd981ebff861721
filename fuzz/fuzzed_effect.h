#pragma once

// The effect, created and driven through its effect record as a host drives it, with a host
// that answers every request. Closed through effClose when it goes.

#include "dsp/BrovaneDM.h"
#include "fixtures/RecordingHost.h"

#include <cstdint>

class TFuzzedEffect {
public:
  TFuzzedEffect();
  ~TFuzzedEffect();
  TFuzzedEffect(const TFuzzedEffect&) = delete;
  TFuzzedEffect& operator=(const TFuzzedEffect&) = delete;

  intptr_t Dispatch(std::int32_t opcode, std::int32_t index = 0, intptr_t value = 0,
                    void* ptr = nullptr, float opt = 0);
  // What a host reads after a change: every parameter, its texts, the chunks and a block.
  void ReadEverything();

private:
  TRecordingHost host_;
  AEffect* effect_ = nullptr;
};
