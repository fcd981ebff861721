// Showing the list-style built-in editor of a plug-in with 500 parameters on a host window's
// panel: a scroll bar and a label for each.

#include "framework/DVSTOpcodes.h"
#include "host/DVSTHost.h"
#include "platform/os/headless/window.h"
#include "platform/vcl/CustomForm.h"
#include "platform/vcl/Panel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

constexpr std::int32_t kParameters = 500;

intptr_t VSTCALLBACK Dispatch(AEffect*, std::int32_t opcode, std::int32_t index, intptr_t,
                              void* ptr, float) {
  if (opcode == effGetParamName) std::snprintf(static_cast<char*>(ptr), 32, "Parameter %d", index);
  return 0;
}

float VSTCALLBACK GetParameter(AEffect*, std::int32_t index) {
  return static_cast<float>(index) / kParameters;
}

void VSTCALLBACK SetParameter(AEffect*, std::int32_t, float) {}

AEffect ManyParameters() {
  AEffect record{};
  record.magic = PackFourChars('V', 's', 't', 'P');
  record.dispatcher = &Dispatch;
  record.getParameter = &GetParameter;
  record.setParameter = &SetParameter;
  record.numParams = kParameters;
  return record;
}

// A host window with a client-aligned panel, as the front end builds one.
struct THostWindow {
  THostWindow() : Window(vcl::Create<vcl::TCustomForm>(nullptr)) {
    Window->ClientWidth = 426;
    Window->ClientHeight = 208;
    Panel = vcl::Create<vcl::TPanel>(Window.get());
    Panel->Parent = Window.get();
    Panel->Align = vcl::TAlign::alClient;
    Window->Show();
  }

  vcl::TOwnedPtr<vcl::TCustomForm> Window;
  vcl::TPanel* Panel;
};

void BM_ShowListEditorOf500Parameters(benchmark::State& state) {
  AEffect record = ManyParameters();
  vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  TVstPlugIn& slot = host->VstPlugIns().Add();
  slot.Effect = &record;
  slot.SetActive(true);
  slot.SetGUIStyle(TGUIStyle::gsList);
  for (auto _ : state) {
    state.PauseTiming();
    auto window = std::make_unique<THostWindow>();
    state.ResumeTiming();
    slot.ShowEdit(*window->Panel);
    state.PauseTiming();
    benchmark::DoNotOptimize(window->Panel->ComponentCount());
    slot.CloseEdit();
    window.reset();
    // The headless model keeps the windows that are gone; each run starts without them.
    os::headless::ClearWindows();
    state.ResumeTiming();
  }
  slot.SetActive(false);
}

BENCHMARK(BM_ShowListEditorOf500Parameters)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
