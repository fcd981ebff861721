/*
 * Gives Winamp its entry points and manages the life of the one host window. Winamp gets the
 * header, asks GetModule for the module record and calls through the record's function pointers.
 * Init creates the window or shows the existing one, Config shows it, and Quit saves its state and
 * frees it. These three catch every exception, since none may unwind into Winamp's code.
 */
#include "frontend/WADSPVST.h"

#include "frontend/WADSPVSTForm.h"
#include "platform/os/clock.h"
#include "platform/vcl/Application.h"

std::atomic<TFmWinAmpVST*> FmWinAmpVST{nullptr};

namespace {

// Winamp keeps the two texts apart.
char HeaderDescription[] = "Brovane for WinAmp";
char ModuleDescription[] = "Brovane for WinAmp";

winampDSPModule* WINAMP_DSP_CALL GetModule(std::int32_t index);
void WINAMP_DSP_CALL Config(winampDSPModule* module);
std::int32_t WINAMP_DSP_CALL Init(winampDSPModule* module);
void WINAMP_DSP_CALL Quit(winampDSPModule* module);

// userData, the last field, stays nil until Init has created a window; until then HostWindowOf
// answers nil.
winampDSPModule Module{ModuleDescription, nullptr, nullptr, &Config, &Init,
                       &ModifySamples,    &Quit,   nullptr};
winampDSPHeader Header{kWinampDSPHeaderVersion, HeaderDescription, &GetModule};

// Winamp asks for 0, 1 and so on until it gets nil, so the list ends after one module.
winampDSPModule* WINAMP_DSP_CALL GetModule(std::int32_t index) {
  return static_cast<std::uint32_t>(index) == 0 ? &Module : nullptr;
}

void ShowAgain(TFmWinAmpVST& window) {
  window.Timer().OnTimer = [&window](vcl::TObject* Sender) { window.HostEditIdleTick(Sender); };
  // Init holds the process lock meanwhile. Handlers run on this same thread and can take it again
  // because it is recursive.
  vcl::Application().ProcessMessages();
  os::SleepMilliseconds(10);
  window.Visible = true;
}

std::int32_t WINAMP_DSP_CALL Init(winampDSPModule* module) {
  try {
    const TProcessLockHold hold;
    if (TFmWinAmpVST* window = FmWinAmpVST.load()) {
      ShowAgain(*window);
    } else {
      FmWinAmpVST = vcl::Create<TFmWinAmpVST>(&vcl::Application());
      // The record gets the address of the variable, not of the window, so once Quit has stored
      // nil HostWindowOf answers nil too.
      if (module) module->userData = &FmWinAmpVST;
    }
  } catch (...) {
    vcl::Application().HandleException(nullptr);
  }
  return 0;
}

void WINAMP_DSP_CALL Config(winampDSPModule* module) {
  try {
    if (TFmWinAmpVST* window = HostWindowOf(module)) window->Show();
  } catch (...) {
    vcl::Application().HandleException(nullptr);
  }
}

void WINAMP_DSP_CALL Quit(winampDSPModule* module) {
  try {
    const TProcessLockHold hold;
    if (TFmWinAmpVST* window = HostWindowOf(module)) {
      try {
        TFmWinAmpVST::SaveHostStateAndClose(window);
      } catch (...) {
        vcl::Application().HandleException(nullptr);
      }
    }
    // Normally nil by now. A window is still here if the record did not lead to it or if closing
    // failed before it was freed.
    vcl::Free(FmWinAmpVST.exchange(nullptr));
  } catch (...) {
    vcl::Application().HandleException(nullptr);
  }
}

} // namespace

winampDSPHeader* WinampDSPHeader() {
  return &Header;
}

winampDSPModule& WinampDSPModule() {
  return Module;
}

os::RecursiveLock& ProcessLock() {
  // Built on first use, so it does not depend on the order in which static objects are
  // initialised.
  static os::RecursiveLock lock;
  return lock;
}

TFmWinAmpVST* HostWindowOf(const winampDSPModule* module) {
  if (!module || !module->userData) return nullptr;
  // The cast is unchecked: userData must hold nothing but the address that Init stores.
  return static_cast<std::atomic<TFmWinAmpVST*>*>(module->userData)->load();
}
