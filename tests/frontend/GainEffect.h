#pragma once

// A two-in, two-out effect record that multiplies both channels by a gain and notes what it
// was told: the opcodes it received, the frames of each process call and whether its second
// input was silent.

#include "framework/DVSTEffect.h"

#include <cstdint>
#include <vector>

class TGainEffect {
public:
  TGainEffect();
  TGainEffect(const TGainEffect&) = delete;
  TGainEffect& operator=(const TGainEffect&) = delete;

  AEffect* Effect() { return &Record; }
  int CountOf(std::int32_t opcode) const;

  AEffect Record{};
  float Gain = 1.0f;
  std::vector<std::int32_t> Opcodes;
  std::vector<std::int32_t> ProcessedFrames;
  bool SecondInputSilent = true;

private:
  static intptr_t VSTCALLBACK DispatcherProc(AEffect* effect, std::int32_t opcode,
                                             std::int32_t index, intptr_t value, void* ptr,
                                             float opt);
  static void VSTCALLBACK ProcessReplacingProc(AEffect* effect, float** inputs, float** outputs,
                                               std::int32_t sampleFrames);
};
