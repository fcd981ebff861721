// The opcodes that a host sends through the effect record's dispatcher.

#include "framework/DVSTModuleBase.h"

#include <cstring>

namespace {

void CopyText(const std::string& text, void* destination) {
  if (destination) std::memcpy(destination, text.c_str(), text.size() + 1);
}

} // namespace

intptr_t TCustomVSTModule::Dispatcher(std::int32_t opcode, std::int32_t index, intptr_t value,
                                      void* ptr, float opt) {
  if (OnDispatcher) OnDispatcher(this, opcode);
  switch (opcode) {
  case effOpen:
    if (OnOpen) OnOpen(this);
    return 0;
  case effClose:
    if (OnClose) OnClose(this);
    return 0;
  case effSetProgram:
    if (value >= 0 && value < numPrograms() && value != FCurrentProgram)
      SetCurrentProgram(static_cast<std::int32_t>(value));
    return 0;
  case effGetProgram:
    return FCurrentProgram;
  case effSetProgramName:
    if (TCustomVstProgram* program = CurrentProgramItem(); program && ptr)
      program->SetDisplayName(static_cast<const char*>(ptr));
    return 0;
  case effGetProgramName:
    CopyText(GetCurrentProgramName(), ptr);
    return 0;
  case effGetParamLabel:
    GetParameterLabel(index, static_cast<char*>(ptr));
    return 0;
  case effGetParamDisplay:
    GetParameterDisplay(index, static_cast<char*>(ptr));
    return 0;
  case effGetParamName:
    GetParameterName(index, static_cast<char*>(ptr));
    return 0;
  case effSetSampleRate:
    SetSampleRate(opt);
    return 1;
  case effSetBlockSize:
    SetBlockSize(static_cast<std::int32_t>(value));
    return 0;
  case effMainsChanged:
    if (value == 0)
      Suspend();
    else
      Resume();
    return 0;
  case effGetChunk:
    if (!ptr) return 0;
    return GetChunk(*static_cast<void**>(ptr), index != 0);
  case effSetChunk:
    return SetChunk(ptr, static_cast<std::int32_t>(value), index != 0);
  case effSetBlockSizeAndSampleRate:
    SetBlockSizeAndSampleRate(static_cast<std::int32_t>(value), opt);
    return 1;
  default:
    return 0;
  }
}
