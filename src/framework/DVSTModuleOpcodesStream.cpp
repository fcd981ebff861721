// The dispatcher's answers on opening and closing, audio, events, pins and processing.

#include "framework/DVSTModuleOpcodeAnswers.h"

#include <cmath>

void TCustomVSTModule::TOpcodeAnswers::AddStream(TTable& t) {
  t[effOpen] = [](M& m, const R&) -> intptr_t {
    Fire(m.OnOpen, &m);
    return 0;
  };
  t[effClose] = [](M& m, const R&) -> intptr_t {
    Fire(m.OnClose, &m);
    return 0;
  };
  t[effGetVu] = [](M& m, const R&) -> intptr_t {
    if (!m.OnGetVU) return 0;
    float vu = 0;
    m.OnGetVU(vu);
    return static_cast<intptr_t>(std::llrint(static_cast<double>(vu) * 32767));
  };
  t[effSetSampleRate] = [](M& m, const R& r) -> intptr_t {
    m.SetSampleRate(r.opt);
    return 1;
  };
  t[effSetBlockSize] = [](M& m, const R& r) -> intptr_t {
    m.SetBlockSize(Int32(r.value));
    return 0;
  };
  t[effMainsChanged] = [](M& m, const R& r) -> intptr_t {
    if (r.value == 0)
      m.Suspend();
    else
      m.Resume();
    return 0;
  };
  t[effProcessEvents] = [](M& m, const R& r) -> intptr_t {
    return m.ProcessEvents(static_cast<TVstEvents*>(r.ptr));
  };
  t[effConnectInput] = [](M& m, const R& r) -> intptr_t {
    Fire(m.OnInConnected, &m, r.index, r.value != 0);
    return 1;
  };
  t[effConnectOutput] = [](M& m, const R& r) -> intptr_t {
    Fire(m.OnOutConnected, &m, r.index, r.value != 0);
    return 1;
  };
  t[effGetInputProperties] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetInputProperties(r.index, static_cast<VstPinProperties*>(r.ptr)));
  };
  t[effGetOutputProperties] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.GetOutputProperties(r.index, static_cast<VstPinProperties*>(r.ptr)));
  };
  t[effGetCurrentPosition] = [](M& m, const R&) -> intptr_t { return m.GetCurrentPosition(); };
  t[effGetDestinationBuffer] = [](M& m, const R&) -> intptr_t { return m.GetDestinationBuffer(); };
  t[effOfflineNotify] = [](M& m, const R& r) -> intptr_t {
    if (!r.ptr) return 0;
    return Fire(m.OnOfflineNotify, &m, *static_cast<TVstAudioFile*>(r.ptr), Int32(r.value),
                r.index != 0);
  };
  t[effOfflinePrepare] = [](M& m, const R& r) -> intptr_t {
    if (!r.ptr) return 0;
    return Fire(m.OnOfflinePrepare, &m, *static_cast<TVstOfflineTask*>(r.ptr), Int32(r.value));
  };
  t[effOfflineRun] = [](M& m, const R& r) -> intptr_t {
    if (!r.ptr) return 0;
    return Fire(m.OnOfflineRun, &m, *static_cast<TVstOfflineTask*>(r.ptr), Int32(r.value));
  };
  t[effProcessVarIo] = [](M& m, const R& r) -> intptr_t {
    if (!r.ptr) return 0;
    return Fire(m.OnProcessVarIO, &m, *static_cast<TVstVariableIo*>(r.ptr));
  };
  t[effSetSpeakerArrangement] = [](M& m, const R& r) -> intptr_t {
    return Bool(m.SetSpeakerArrangement(reinterpret_cast<VstSpeakerArrangement*>(r.value),
                                        static_cast<VstSpeakerArrangement*>(r.ptr)));
  };
  t[effSetBlockSizeAndSampleRate] = [](M& m, const R& r) -> intptr_t {
    m.SetBlockSizeAndSampleRate(Int32(r.value), r.opt);
    return 1;
  };
  t[effSetBypass] = [](M& m, const R& r) -> intptr_t { return Bool(m.SetBypass(r.value != 0)); };
  t[effIdle] = [](M& m, const R&) -> intptr_t { return m.EffectIdle(); };
  // What the module stores in the arguments does not reach the host.
  t[effGetSpeakerArrangement] = [](M& m, const R& r) -> intptr_t {
    auto* input = reinterpret_cast<VstSpeakerArrangement*>(r.value);
    auto* output = static_cast<VstSpeakerArrangement*>(r.ptr);
    return Bool(m.GetSpeakerArrangement(input, output));
  };
  t[effStartProcess] = [](M& m, const R&) -> intptr_t { return m.StartProcess(); };
  t[effStopProcess] = [](M& m, const R&) -> intptr_t { return m.StopProcess(); };
  t[effSetTotalSampleToProcess] = [](M& m, const R& r) -> intptr_t {
    return m.SetTotalSampleToProcess(Int32(r.value));
  };
  t[effSetPanLaw] = [](M& m, const R& r) -> intptr_t {
    std::int32_t type = Int32(r.value);
    float value = r.opt;
    return Bool(m.SetPanLaw(type, value));
  };
}
