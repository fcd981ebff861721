// The requests the module makes of its host. Each passes the module's effect record; without a
// host each answers its default and sends nothing.

#include "framework/DVSTModuleBase.h"

namespace {

template <class T>
T* AsPointer(intptr_t answer) {
  return reinterpret_cast<T*>(answer);
}

std::int32_t AsInt32(std::optional<intptr_t> answer) {
  return static_cast<std::int32_t>(answer.value_or(0));
}

// Most requests answer a Boolean as "not 0".
bool AsBool(std::optional<intptr_t> answer) {
  return answer.value_or(0) != 0;
}

} // namespace

std::optional<intptr_t> TCustomVSTModule::HostRequest(TAudioMasterOpcode opcode, std::int32_t index,
                                                      intptr_t value, void* ptr, float opt) {
  if (!FAudioMaster) return std::nullopt;
  return FAudioMaster(&FEffect, opcode, index, value, ptr, opt);
}

// A host that answers 0 speaks the first version.
std::int32_t TCustomVSTModule::GetHostVersion() {
  const std::int32_t version = AsInt32(HostRequest(audioMasterVersion));
  return version == 0 ? 1 : version;
}

std::int32_t TCustomVSTModule::GetHostCurrentId() {
  return AsInt32(HostRequest(audioMasterCurrentId));
}

void TCustomVSTModule::HostIdle() {
  HostRequest(audioMasterIdle);
}

// The host answers 0 for a connected pin.
bool TCustomVSTModule::IsInputConnected(std::int32_t pin) {
  return HostRequest(audioMasterPinConnected, pin, 0).value_or(0) == 0;
}

bool TCustomVSTModule::IsOutputConnected(std::int32_t pin) {
  return HostRequest(audioMasterPinConnected, pin, 1).value_or(0) == 0;
}

void TCustomVSTModule::WantEvents(std::int32_t filter) {
  HostRequest(audioMasterWantMidi, 0, filter);
}

TVstTimeInfo* TCustomVSTModule::GetTimeInfo(std::int32_t filter) {
  return AsPointer<TVstTimeInfo>(HostRequest(audioMasterGetTime, 0, filter).value_or(0));
}

bool TCustomVSTModule::SendEventsToHost(TVstEvents* events) {
  return HostRequest(audioMasterProcessEvents, 0, 0, events).value_or(0) == 1;
}

void TCustomVSTModule::SetTimeInfo(std::int32_t filter, TVstTimeInfo* info) {
  HostRequest(audioMasterSetTime, 0, filter, info);
}

std::int32_t TCustomVSTModule::TempoAt(std::int32_t position) {
  return AsInt32(HostRequest(audioMasterTempoAt, 0, position));
}

std::int32_t TCustomVSTModule::GetNumAutomatableParameters() {
  return AsInt32(HostRequest(audioMasterGetNumAutomatableParameters));
}

std::int32_t TCustomVSTModule::GetParameterQuantization() {
  return AsInt32(HostRequest(audioMasterGetParameterQuantization));
}

bool TCustomVSTModule::IOChanged() {
  return AsBool(HostRequest(audioMasterIOChanged));
}

bool TCustomVSTModule::NeedIdle() {
  return AsBool(HostRequest(audioMasterNeedIdle));
}

bool TCustomVSTModule::SizeWindow(std::int32_t width, std::int32_t height) {
  return AsBool(HostRequest(audioMasterSizeWindow, width, height));
}

double TCustomVSTModule::UpdateSampleRate() {
  if (const intptr_t rate = HostRequest(audioMasterGetSampleRate).value_or(0); rate > 0) {
    FSampleRate = static_cast<float>(rate);
    if (OnSampleRateChange) OnSampleRateChange(this, FSampleRate);
  }
  return FSampleRate;
}

std::int32_t TCustomVSTModule::UpdateBlockSize() {
  if (const std::int32_t size = AsInt32(HostRequest(audioMasterGetBlockSize)); size > 0) {
    FBlockSize = size;
    if (OnBlockSizeChange) OnBlockSizeChange(this, FBlockSize);
  }
  return FBlockSize;
}

std::int32_t TCustomVSTModule::GetInputLatency() {
  return AsInt32(HostRequest(audioMasterGetInputLatency));
}

std::int32_t TCustomVSTModule::GetOutputLatency() {
  return AsInt32(HostRequest(audioMasterGetOutputLatency));
}

AEffect* TCustomVSTModule::GetPreviousPlug() {
  return AsPointer<AEffect>(HostRequest(audioMasterGetPreviousPlug).value_or(0));
}

AEffect* TCustomVSTModule::GetNextPlug() {
  return AsPointer<AEffect>(HostRequest(audioMasterGetNextPlug).value_or(0));
}

std::int32_t TCustomVSTModule::WillReplaceOrAccumulate() {
  return AsInt32(HostRequest(audioMasterWillReplaceOrAccumulate));
}

std::int32_t TCustomVSTModule::GetCurrentProcessLevel() {
  return AsInt32(HostRequest(audioMasterGetCurrentProcessLevel));
}

std::int32_t TCustomVSTModule::GetAutomationState() {
  return AsInt32(HostRequest(audioMasterGetAutomationState));
}

bool TCustomVSTModule::OfflineStart(TVstAudioFile* files, std::int32_t numFiles,
                                    std::int32_t numNewFiles) {
  return AsBool(HostRequest(audioMasterOfflineStart, numNewFiles, numFiles, files));
}

bool TCustomVSTModule::OfflineRead(TVstOfflineTask* task, std::int32_t option, bool readSource) {
  return AsBool(HostRequest(audioMasterOfflineRead, readSource ? 1 : 0, option, task));
}

bool TCustomVSTModule::OfflineWrite(TVstOfflineTask* task, std::int32_t option) {
  return AsBool(HostRequest(audioMasterOfflineWrite, 0, option, task));
}

std::int32_t TCustomVSTModule::OfflineGetCurrentPass() {
  return AsBool(HostRequest(audioMasterOfflineGetCurrentPass)) ? 1 : 0;
}

std::int32_t TCustomVSTModule::OfflineGetCurrentMetaPass() {
  return AsBool(HostRequest(audioMasterOfflineGetCurrentMetaPass)) ? 1 : 0;
}

void TCustomVSTModule::SetOutputSampleRate(float rate) {
  HostRequest(audioMasterSetOutputSampleRate, 0, 0, nullptr, rate);
}

VstSpeakerArrangement* TCustomVSTModule::GetOutputSpeakerArrangement() {
  return AsPointer<VstSpeakerArrangement>(
      HostRequest(audioMasterGetOutputSpeakerArrangement).value_or(0));
}

VstSpeakerArrangement* TCustomVSTModule::GetInputSpeakerArrangement() {
  return AsPointer<VstSpeakerArrangement>(
      HostRequest(audioMasterGetInputSpeakerArrangement).value_or(0));
}

bool TCustomVSTModule::GetHostVendorString(char* text) {
  return AsBool(HostRequest(audioMasterGetVendorString, 0, 0, text));
}

bool TCustomVSTModule::GetHostProductString(char* text) {
  return AsBool(HostRequest(audioMasterGetProductString, 0, 0, text));
}

std::int32_t TCustomVSTModule::GetHostVendorVersion() {
  return AsInt32(HostRequest(audioMasterGetVendorVersion));
}

intptr_t TCustomVSTModule::HostVendorSpecific(std::int32_t index, intptr_t value, void* ptr,
                                              float opt) {
  return HostRequest(audioMasterVendorSpecific, index, value, ptr, opt).value_or(0);
}

std::int32_t TCustomVSTModule::CanHostDo(const std::string& text) {
  // The host takes the text as a zero-terminated one and does not keep it.
  std::string request = text;
  return AsInt32(HostRequest(audioMasterCanDo, 0, 0, request.data()));
}

std::int32_t TCustomVSTModule::GetHostLanguage() {
  return AsInt32(HostRequest(audioMasterGetLanguage));
}

void* TCustomVSTModule::OpenWindow(TVstWindow* window) {
  return AsPointer<void>(HostRequest(audioMasterOpenWindow, 0, 0, window).value_or(0));
}

bool TCustomVSTModule::CloseWindow(TVstWindow* window) {
  return AsBool(HostRequest(audioMasterCloseWindow, 0, 0, window));
}

const char* TCustomVSTModule::GetDirectory() {
  return AsPointer<const char>(HostRequest(audioMasterGetDirectory).value_or(0));
}

bool TCustomVSTModule::UpdateDisplay() {
  return AsBool(HostRequest(audioMasterUpdateDisplay));
}

bool TCustomVSTModule::BeginEdit(std::int32_t parameter) {
  return AsBool(HostRequest(audioMasterBeginEdit, parameter));
}

bool TCustomVSTModule::EndEdit(std::int32_t parameter) {
  return AsBool(HostRequest(audioMasterEndEdit, parameter));
}

bool TCustomVSTModule::OpenFileSelector(TVstFileSelect* record) {
  return record && AsBool(HostRequest(audioMasterOpenFileSelector, 0, 0, record));
}
