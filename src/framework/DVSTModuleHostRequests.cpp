// The requests the module makes of its host. Each passes the module's effect record.

#include "framework/DVSTModuleBase.h"

std::optional<intptr_t> TCustomVSTModule::HostRequest(TAudioMasterOpcode opcode, std::int32_t index,
                                                      intptr_t value, void* ptr, float opt) {
  if (!FAudioMaster) return std::nullopt;
  return FAudioMaster(&FEffect, opcode, index, value, ptr, opt);
}

bool TCustomVSTModule::GetHostProductString(char* text) {
  return HostRequest(audioMasterGetProductString, 0, 0, text).value_or(0) != 0;
}

std::int32_t TCustomVSTModule::CanHostDo(const std::string& text) {
  // The host takes the text as a zero-terminated one and does not keep it.
  std::string request = text;
  return static_cast<std::int32_t>(HostRequest(audioMasterCanDo, 0, 0, request.data()).value_or(0));
}

std::int32_t TCustomVSTModule::GetHostCurrentId() {
  return static_cast<std::int32_t>(HostRequest(audioMasterCurrentId).value_or(0));
}

bool TCustomVSTModule::IOChanged() {
  return HostRequest(audioMasterIOChanged).value_or(0) != 0;
}

void TCustomVSTModule::WantEvents(std::int32_t filter) {
  HostRequest(audioMasterWantMidi, 0, filter);
}

bool TCustomVSTModule::UpdateDisplay() {
  return HostRequest(audioMasterUpdateDisplay).value_or(0) != 0;
}

bool TCustomVSTModule::SendEventsToHost(TVstEvents* events) {
  return HostRequest(audioMasterProcessEvents, 0, 0, events).value_or(0) == 1;
}
