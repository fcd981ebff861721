// The dispatcher's answers on the plug-in's identity, names, capabilities and shell.

#include "framework/DVSTModuleOpcodeAnswers.h"

void TCustomVSTModule::TOpcodeAnswers::AddIdentity(TTable& t) {
  t[effIdentify] = [](M&, const R&) -> intptr_t { return PackFourChars('N', 'v', 'E', 'f'); };
  t[effGetPlugCategory] = [](M& m, const R&) -> intptr_t {
    return static_cast<intptr_t>(m.PlugCategory);
  };
  t[effGetEffectName] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetEffectName(static_cast<char*>(r.ptr)));
  };
  t[effGetErrorText] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetErrorText(static_cast<char*>(r.ptr)));
  };
  t[effGetVendorString] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetVendorString(static_cast<char*>(r.ptr)));
  };
  t[effGetProductString] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetProductString(static_cast<char*>(r.ptr)));
  };
  t[effGetVendorVersion] = [](M& m, const R&) -> intptr_t { return m.GetVendorVersion(); };
  t[effVendorSpecific] = [](M& m, const R& r) -> intptr_t {
    return m.OnVendorSpecific ? m.OnVendorSpecific(&m, r.index, Int32(r.value), r.ptr, r.opt) : 0;
  };
  t[effCanDo] = [](M& m, const R& r) -> intptr_t {
    return m.CanDo(static_cast<const char*>(r.ptr));
  };
  t[effGetTailSize] = [](M& m, const R&) -> intptr_t { return m.TailSize; };
  t[effGetIcon] = [](M& m, const R&) -> intptr_t { return m.GetIcon(); };
  t[effSetViewPosition] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.SetViewPosition(r.index, Int32(r.value)));
  };
  t[effGetVstVersion] = [](M&, const R&) -> intptr_t { return 2400; };
  t[effShellGetNextPlugin] = [](M& m, const R& r) -> intptr_t {
    return m.ShellGetNextPlugin(static_cast<char*>(r.ptr));
  };
  t[effBeginLoadBank] = [](M& m, const R& r) -> intptr_t {
    return m.BeginLoadBank(static_cast<TVstPatchChunkInfo*>(r.ptr));
  };
  t[effBeginLoadProgram] = [](M& m, const R& r) -> intptr_t {
    return m.BeginLoadProgram(static_cast<TVstPatchChunkInfo*>(r.ptr));
  };
}
