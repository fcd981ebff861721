// The six routines of the effect record, through which every host call enters a module. None
// lets an exception unwind into the host: a failing call answers the default.

#include "framework/DVSTModuleBase.h"

#include <cmath>

namespace {

TCustomVSTModule* ModuleOf(AEffect* effect) {
  return effect ? static_cast<TCustomVSTModule*>(effect->object) : nullptr;
}

} // namespace

intptr_t VSTCALLBACK TCustomVSTModule::DispatcherProc(AEffect* effect, std::int32_t opcode,
                                                      std::int32_t index, intptr_t value, void* ptr,
                                                      float opt) {
  TCustomVSTModule* module = ModuleOf(effect);
  if (!module) return 0;
  try {
    if (opcode != effClose) return module->Dispatcher(opcode, index, value, ptr, opt);
    module->Dispatcher(opcode, index, value, ptr, opt);
    // The record lives inside the module: the host must not touch it from here on.
    vcl::Free(module);
    return 1;
  } catch (...) {
    return 0;
  }
}

void VSTCALLBACK TCustomVSTModule::ProcessProc(AEffect* effect, float** inputs, float** outputs,
                                               std::int32_t sampleFrames) {
  try {
    if (TCustomVSTModule* module = ModuleOf(effect)) module->Process(inputs, outputs, sampleFrames);
  } catch (...) {
  }
}

void VSTCALLBACK TCustomVSTModule::ProcessReplacingProc(AEffect* effect, float** inputs,
                                                        float** outputs,
                                                        std::int32_t sampleFrames) {
  try {
    if (TCustomVSTModule* module = ModuleOf(effect))
      module->ProcessReplacing(inputs, outputs, sampleFrames);
  } catch (...) {
  }
}

void VSTCALLBACK TCustomVSTModule::ProcessDoubleReplacingProc(AEffect* effect, double** inputs,
                                                              double** outputs,
                                                              std::int32_t sampleFrames) {
  try {
    if (TCustomVSTModule* module = ModuleOf(effect))
      module->ProcessDoubleReplacing(inputs, outputs, sampleFrames);
  } catch (...) {
  }
}

void VSTCALLBACK TCustomVSTModule::SetParameterProc(AEffect* effect, std::int32_t index,
                                                    float value) {
  TCustomVSTModule* module = ModuleOf(effect);
  // A call made while one is being served (from a handler that reaches the host) is dropped.
  if (!module || TServingHostScope::IsOpen(module)) return;
  try {
    const TServingHostScope serving(module);
    // A NaN or an infinity would reach the filters and ruin every later sample.
    if (!std::isfinite(value)) return;
    if (module->ParameterAt(index))
      module->SetParameter(index, module->NormalizedToParameter(index, value));
    else if (module->OnParameterSizeFailed)
      module->OnParameterSizeFailed(module);
  } catch (...) {
  }
}

float VSTCALLBACK TCustomVSTModule::GetParameterProc(AEffect* effect, std::int32_t index) {
  try {
    TCustomVSTModule* module = ModuleOf(effect);
    if (!module || !module->ParameterAt(index)) return 0;
    return module->ParameterToNormalized(index, module->GetParameter(index));
  } catch (...) {
    return 0;
  }
}
