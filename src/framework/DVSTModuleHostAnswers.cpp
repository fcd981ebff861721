// The module's answers to the host's requests: events, names and version, programs, bypass,
// processing notifications and load announcements.

#include "framework/DVSTModuleBase.h"
#include "framework/DVSTText.h"
#include "platform/rtl/float_text.h"

#include <cmath>
#include <limits>

// The host's events are handed to the handler in place.
std::int32_t TCustomVSTModule::ProcessEvents(TVstEvents* events) {
  if (!events) return 0;
  TVstEvent* const* table = events->events; // exactly numEvents pointers
  for (std::int32_t i = 0; i < events->numEvents; ++i) {
    TVstEvent* event = table[i];
    if (event && event->type == kVstMidiType && OnProcessMidi)
      OnProcessMidi(this, *reinterpret_cast<TVstMidiEvent*>(event));
  }
  return 1;
}

// A parameter the module does not have counts as automatable; a negative index is none.
bool TCustomVSTModule::CanParameterBeAutomated(std::int32_t Index) {
  if (Index < 0) return false;
  if (Index >= FParameterProperties->Count()) return true;
  return FParameterProperties->Items(Index).CanBeAutomated;
}

bool TCustomVSTModule::String2Parameter(std::int32_t Index, const char* text) {
  if (!text) return false;
  const std::optional<double> number = rtl::TryTextToFloat(text);
  // Beyond the single range the value would reach the parameter as an infinity.
  if (!number || !(std::fabs(*number) <= std::numeric_limits<float>::max())) return false;
  const auto value = static_cast<float>(*number);
  // A value the module refuses leaves the parameter as it was: the text was not taken.
  if (Index >= 0 && Index < numParams() && !AcceptsParameterValue(Index, value)) return false;
  try {
    SetParameterAutomated(Index, value);
    return true;
  } catch (...) {
    return false;
  }
}

bool TCustomVSTModule::GetProgramNameIndexed(std::int32_t, std::int32_t Index, char* text) {
  const TCustomVstProgram* program = ProgramAt(Index);
  if (!program || !text) return false;
  CopyVstText(program->DisplayName(), text, kProgramNameLength + 1);
  return true;
}

bool TCustomVSTModule::SetBypass(bool onOff) {
  if (!OnSoftBypass) return false;
  OnSoftBypass(this, onOff);
  return true;
}

bool TCustomVSTModule::GetEffectName(char* text) {
  if (!text) return false;
  CopyVstText(FEffectName, text, kVstMaxEffectNameLen);
  return true;
}

bool TCustomVSTModule::GetVendorString(char* text) {
  if (!text) return false;
  CopyVstText(VendorName, text, kVstMaxVendorStrLen);
  return true;
}

bool TCustomVSTModule::GetProductString(char* text) {
  if (!text) return false;
  CopyVstText(ProductName.empty() ? FEffectName : ProductName, text, kVstMaxProductStrLen);
  return true;
}

std::int32_t TCustomVSTModule::GetVendorVersion() {
  return FEffect.version;
}

std::int32_t TCustomVSTModule::StartProcess() {
  if (!OnStartProcess) return 0;
  OnStartProcess(this);
  return 1;
}

std::int32_t TCustomVSTModule::StopProcess() {
  if (!OnStopProcess) return 0;
  OnStopProcess(this);
  return 1;
}

bool TCustomVSTModule::SetPanLaw(std::int32_t& vType, float& val) {
  if (!OnSetPanLaw) return false;
  OnSetPanLaw(this, vType, val);
  return true;
}

std::int32_t TCustomVSTModule::BeginLoadBank(TVstPatchChunkInfo* info) {
  return AnswerLoad(OnBeginLoadBank, info);
}

std::int32_t TCustomVSTModule::BeginLoadProgram(TVstPatchChunkInfo* info) {
  return AnswerLoad(OnBeginLoadProgram, info);
}

std::int32_t TCustomVSTModule::AnswerLoad(const TOnBeginLoadBankEvent& event,
                                          TVstPatchChunkInfo* info) {
  if (!info) return 0;
  const std::int32_t answer = info->pluginUniqueID == FEffect.uniqueID ? 0 : -1;
  if (event) event(this, *info);
  return answer;
}

bool TCustomVSTModule::GetSpeakerArrangement(VstSpeakerArrangement*& input,
                                             VstSpeakerArrangement*& output) {
  input = nullptr;
  output = nullptr;
  return false;
}
