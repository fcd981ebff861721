/*
 * Fills an effect record whose callbacks find their C++ object through the record's object pointer
 * and log each call there. The record points back at this very object, so it can be used only
 * while the object lives.
 */
#include "GainEffect.h"

#include <algorithm>

namespace {

TGainEffect& Of(AEffect* effect) {
  return *static_cast<TGainEffect*>(effect->object);
}

} // namespace

TGainEffect::TGainEffect() {
  Record.magic = PackFourChars('V', 's', 't', 'P');
  Record.dispatcher = &DispatcherProc;
  Record.processReplacing = &ProcessReplacingProc;
  Record.numInputs = 2;
  Record.numOutputs = 2;
  Record.uniqueID = PackFourChars('G', 'a', 'i', 'n');
  Record.object = this;
}

int TGainEffect::CountOf(std::int32_t opcode) const {
  return static_cast<int>(std::count(Opcodes.begin(), Opcodes.end(), opcode));
}

intptr_t VSTCALLBACK TGainEffect::DispatcherProc(AEffect* effect, std::int32_t opcode, std::int32_t,
                                                 intptr_t, void*, float) {
  // Every opcode is logged and then answered with 0, whatever it asks.
  Of(effect).Opcodes.push_back(opcode);
  return 0;
}

void VSTCALLBACK TGainEffect::ProcessReplacingProc(AEffect* effect, float** inputs, float** outputs,
                                                   std::int32_t sampleFrames) {
  TGainEffect& self = Of(effect);
  self.ProcessedFrames.push_back(sampleFrames);
  for (std::int32_t m = 0; m < sampleFrames; ++m) {
    // Read before the outputs are written, so the check also holds when a channel is processed in
    // place. Nothing sets the flag back to true.
    if (inputs[1][m] != 0.0f) self.SecondInputSilent = false;
    for (int c = 0; c < 2; ++c) outputs[c][m] = inputs[c][m] * self.Gain;
  }
}
