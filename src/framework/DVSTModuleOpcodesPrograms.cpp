// The dispatcher's answers on programs, parameters and chunks.

#include "framework/DVSTModuleOpcodeAnswers.h"
#include "framework/DVSTText.h"

void TCustomVSTModule::TOpcodeAnswers::AddPrograms(TTable& t) {
  t[effSetProgram] = [](M& m, const R& r) -> intptr_t {
    if (r.value >= 0 && r.value < m.numPrograms() && r.value != m.CurrentProgram())
      m.SetCurrentProgram(Int32(r.value));
    return 0;
  };
  t[effGetProgram] = [](M& m, const R&) -> intptr_t { return m.CurrentProgram(); };
  t[effSetProgramName] = [](M& m, const R& r) -> intptr_t {
    if (TCustomVstProgram* program = m.CurrentProgramItem(); program && r.ptr)
      program->SetDisplayName(static_cast<const char*>(r.ptr));
    return 0;
  };
  t[effGetProgramName] = [](M& m, const R& r) -> intptr_t {
    CopyVstText(m.GetCurrentProgramName(), static_cast<char*>(r.ptr), kProgramNameLength + 1);
    return 0;
  };
  t[effGetParamLabel] = [](M& m, const R& r) -> intptr_t {
    m.GetParameterLabel(r.index, static_cast<char*>(r.ptr));
    return 0;
  };
  t[effGetParamDisplay] = [](M& m, const R& r) -> intptr_t {
    m.GetParameterDisplay(r.index, static_cast<char*>(r.ptr));
    return 0;
  };
  t[effGetParamName] = [](M& m, const R& r) -> intptr_t {
    m.GetParameterName(r.index, static_cast<char*>(r.ptr));
    return 0;
  };
  t[effGetChunk] = [](M& m, const R& r) -> intptr_t {
    return r.ptr ? m.GetChunk(*static_cast<void**>(r.ptr), r.index != 0) : 0;
  };
  t[effSetChunk] = [](M& m, const R& r) -> intptr_t {
    return m.SetChunk(r.ptr, Int32(r.value), r.index != 0);
  };
  t[effCanBeAutomated] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.CanParameterBeAutomated(r.index));
  };
  t[effString2Parameter] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.String2Parameter(r.index, static_cast<const char*>(r.ptr)));
  };
  t[effGetNumProgramCategories] = [](M& m, const R&) -> intptr_t { return m.ProgramCategories(); };
  t[effGetProgramNameIndexed] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetProgramNameIndexed(Int32(r.value), r.index, static_cast<char*>(r.ptr)));
  };
  t[effCopyProgram] = [](M& m, const R& r) -> intptr_t { return Bool(m.CopyProgram(r.index)); };
  t[effGetParameterProperties] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetParameterProperties(r.index, static_cast<VstParameterProperties*>(r.ptr)));
  };
  t[effGetMidiProgramName] = [](M& m, const R& r) -> intptr_t {
    return m.GetMidiProgramName(r.index, r.ptr);
  };
  t[effGetCurrentMidiProgram] = [](M& m, const R& r) -> intptr_t {
    return m.GetCurrentMidiProgram(r.index, r.ptr);
  };
  t[effGetMidiProgramCategory] = [](M& m, const R& r) -> intptr_t {
    return m.GetMidiProgramCategory(r.index, r.ptr);
  };
  t[effHasMidiProgramsChanged] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.HasMidiProgramsChanged(r.index));
  };
  t[effGetMidiKeyName] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetMidiKeyName(r.index, r.ptr));
  };
  t[effBeginSetProgram] = [](M& m, const R&) -> intptr_t { return Fire(m.OnBeginSetProgram, &m); };
  t[effEndSetProgram] = [](M& m, const R&) -> intptr_t { return Fire(m.OnEndSetProgram, &m); };
}
