// The dispatcher's answers on the editor and its keys.

#include "framework/DVSTModuleOpcodeAnswers.h"

namespace {

bool HasEditor(const TCustomVSTModule& m) {
  return m.GetFlags().Contains(TEffFlag::effFlagsHasEditor);
}

} // namespace

void TCustomVSTModule::TOpcodeAnswers::AddEditor(TTable& t) {
  t[effEditGetRect] = [](M& m, const R& r) -> intptr_t { return m.EditGetRect(r.ptr); };
  t[effEditOpen] = [](M& m, const R& r) -> intptr_t {
    return HasEditor(m) ? m.EditOpen(r.ptr) : 0;
  };
  t[effEditClose] = [](M& m, const R&) -> intptr_t {
    if (HasEditor(m)) m.EditClose();
    return 0;
  };
  t[effEditIdle] = [](M& m, const R&) -> intptr_t {
    if (HasEditor(m)) m.EditIdle();
    return 0;
  };
  t[effEditTop] = [](M& m, const R&) -> intptr_t {
    Fire(m.OnEditTop, &m);
    return 0;
  };
  t[effEditSleep] = [](M& m, const R&) -> intptr_t {
    Fire(m.OnEditSleep, &m);
    return 0;
  };
  t[effKeysRequired] = [](M& m, const R&) -> intptr_t { return m.KeysRequired() ? 0 : 1; };
  t[effEditKeyDown] = [](M& m, const R& r) -> intptr_t {
    return m.EditKey(true, r.index, r.value, r.opt);
  };
  t[effEditKeyUp] = [](M& m, const R& r) -> intptr_t {
    return m.EditKey(false, r.index, r.value, r.opt);
  };
  t[effSetEditKnobMode] = [](M& m, const R& r) -> intptr_t {
    return Fire(m.OnEditorKnobMode, &m, Int32(r.value));
  };
}
