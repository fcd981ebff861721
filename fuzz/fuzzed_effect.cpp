/*
 * Opens an effect on construction, closes it on destruction and passes what lies between through
 * the record's function pointers, so a fuzz target only has to send its own calls.
 */
#include "fuzzed_effect.h"

#include "framework/DVSTOpcodes.h"

#include <array>
#include <vector>

TFuzzedEffect::TFuzzedEffect() {
  TBrovaneDataModule* module = vcl::Create<TBrovaneDataModule>(nullptr);
  // Set before effOpen, so that the host callback is in place when the effect opens.
  module->SetAudioMaster(&TRecordingHost::Callback);
  effect_ = module->GetEffect();
  Dispatch(effOpen);
}

TFuzzedEffect::~TFuzzedEffect() {
  Dispatch(effClose);
}

intptr_t TFuzzedEffect::Dispatch(std::int32_t opcode, std::int32_t index, intptr_t value, void* ptr,
                                 float opt) {
  return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

void TFuzzedEffect::ReadEverything() {
  std::array<char, 256> text{};
  for (std::int32_t i = 0; i < effect_->numParams; ++i) {
    (void)effect_->getParameter(effect_, i);
    for (const std::int32_t opcode : {effGetParamName, effGetParamLabel, effGetParamDisplay})
      Dispatch(opcode, i, 0, text.data());
  }
  Dispatch(effGetProgramName, 0, 0, text.data());
  for (const std::int32_t isPreset : {0, 1}) {
    void* chunk = nullptr;
    Dispatch(effGetChunk, isPreset, 0, &chunk);
  }
  // Two channels of 64 frames at a constant 0.25; the same buffers serve as input and output, so
  // the block is processed in place.
  std::vector<std::vector<float>> block(2, std::vector<float>(64, 0.25f));
  float* channels[] = {block[0].data(), block[1].data()};
  effect_->processReplacing(effect_, channels, channels, 64);
}
