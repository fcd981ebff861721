// Selecting and naming the current program.

#include "framework/DVSTModuleBase.h"

// No test against the current index: selecting it again applies its values again.
void TCustomVSTModule::SetCurrentProgram(std::int32_t Index) {
  if (TCustomVstProgram* program = ProgramAt(Index)) {
    if (OnBeforeProgramChange) OnBeforeProgramChange(this);
    FCurrentProgram = Index;
    // The parameters still hold the previous program's values here.
    if (OnAfterProgramChange) OnAfterProgramChange(this);
    ApplyProgramValues(*program);
    FEditorNeedsUpdate.store(true, std::memory_order_relaxed);
  }
  UpdateDisplay();
}

// The first failing change handler ends the re-application; the rest keep their values.
void TCustomVSTModule::ApplyProgramValues(const TCustomVstProgram& program) {
  const std::size_t count = program.ParameterValues.size();
  try {
    for (std::size_t i = 0; i < count && i < program.ParameterValues.size(); ++i)
      SetParameter(static_cast<std::int32_t>(i),
                   program.GetParameter(static_cast<std::int32_t>(i)));
  } catch (...) {
  }
}

std::string TCustomVSTModule::GetCurrentProgramName() const {
  const TCustomVstProgram* program = CurrentProgramItem();
  return program ? program->DisplayName() : std::string();
}

void TCustomVSTModule::SetCurrentProgramName(const std::string& Name) {
  if (TCustomVstProgram* program = CurrentProgramItem()) {
    program->SetDisplayName(Name);
    FEditorNeedsUpdate.store(true, std::memory_order_relaxed);
  }
  UpdateDisplay();
}
