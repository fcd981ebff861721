/*
 * Hosts the effect in a Winamp-owned window and keeps the window's place and visibility in the
 * registry. When the form is created it loads a fresh effect module into the plug-in slot, opens
 * the editor in a panel, fits the window to it and then restores the stored state. A timer passes
 * idle time to the editor. Closing runs the other way: state and program are saved first, then the
 * editor, the effect and the window go. The slot is changed under the process lock, which keeps
 * audio blocks out.
 */
#include "frontend/WADSPVSTForm.h"

#include "dsp/BrovaneDM.h"
#include "frontend/WADSPVST.h"
#include "platform/os/clock.h"
#include "platform/os/executable_path.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/Registry.h"

#include <exception>
#include <functional>
#include <optional>

namespace {

// Key names are not case-sensitive; the window reads one spelling and writes the other.
constexpr char kStateKeyToRead[] = "SOFTWARE\\MurkwellTibbolo\\Brovane\\WinAmp";
constexpr char kStateKeyToWrite[] = "Software\\MurkwellTibbolo\\Brovane\\WinAmp";

// Runs step; keeps the first failure for later so that the steps after it run too.
void Attempt(std::exception_ptr& failure, const std::function<void()>& step) {
  try {
    step();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
}

} // namespace

TFmWinAmpVST::TFmWinAmpVST(vcl::TComponent* AOwner) : vcl::TForm(AOwner) {
  static const bool registered = [] {
    // Components in a form description are created by class name, so TVstHost has to be
    // registered; the static makes this happen once however many windows are created.
    vcl::RegisterClass<TVstHost>();
    return true;
  }();
  (void)registered;
}

const vcl::TClass& TFmWinAmpVST::StaticClass() {
  using T = TFmWinAmpVST;
  static const vcl::TClass info{"TFmWinAmpVST",
                                &vcl::TForm::StaticClass(),
                                {},
                                {
                                    vcl::Method("FormCreate", &T::FormCreate),
                                    vcl::Method("TimerTimer", &T::TimerTimer),
                                }};
  return info;
}

vcl::TPanel* TFmWinAmpVST::PnGUI() const {
  // Nil if the component is missing or of another type; VstHost answers likewise.
  return dynamic_cast<vcl::TPanel*>(FindComponent("PnGUI"));
}

TVstHost* TFmWinAmpVST::VstHost() const {
  return dynamic_cast<TVstHost*>(FindComponent("VstHost"));
}

vcl::TTimer& TFmWinAmpVST::Timer() const {
  // There is no nil answer here: the form must contain a component named Timer, and one of another
  // type throws std::bad_cast.
  return dynamic_cast<vcl::TTimer&>(*FindComponent("Timer"));
}

void TFmWinAmpVST::CreateParams(vcl::TCreateParams& params) {
  vcl::TForm::CreateParams(params);
  // Set after the base class has filled params, which would otherwise overwrite it.
  params.WndParent = WinampDSPModule().hwndParent;
}

void TFmWinAmpVST::FormCreate(vcl::TObject*) {
  // Attaching comes first because it sets the window's size and opens the editor before a stored
  // state may show the window.
  AttachEffectModule();
  RestoreWindowState();
}

void TFmWinAmpVST::TimerTimer(vcl::TObject*) {
  Slot().EditIdle();
}

// Does the same as TimerTimer; ShowAgain points the timer here when Winamp calls Init again.
void TFmWinAmpVST::HostEditIdleTick(vcl::TObject*) {
  Slot().EditIdle();
}

void TFmWinAmpVST::AttachEffectModule() {
  TVstPlugIn& slot = Slot();
  {
    // Covers the whole exchange, so no audio block meets a half-replaced effect. During Init this
    // thread already holds the lock.
    const TProcessLockHold hold;
    try {
      // A failure to close the old editor must not keep the slot from being emptied.
      slot.CloseEdit();
    } catch (...) {
    }
    slot.SetActive(false);
    os::SleepMilliseconds(10);
    slot.UnLoad();
    os::SleepMilliseconds(10);

    EffectModule = vcl::Create<TBrovaneDataModule>(&vcl::Application());
    // The back pointer and the host callback are in place before the slot receives the effect and
    // switches it on.
    EffectModule->GetEffect()->user = EffectModule;
    EffectModule->SetAudioMaster(HostCallback);
    slot.Effect = EffectModule->GetEffect();
    slot.SetActive(true);

    slot.ShowEdit(*PnGUI());
    slot.Idle();
    slot.EditIdle();
    Caption = "Murkwell Tibbolo - Brovane";
  }
  SizeToEditor();
}

// Keeps the description's size while the effect names no editor rectangle.
void TFmWinAmpVST::SizeToEditor() {
  // Starts as all zeros, so an effect that fills in nothing fails the test below. A rectangle from
  // (0, 0) to (640, 400) gives a client area of 640 by 400.
  ERect rect{};
  Slot().EditGetRect(rect);
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  ClientWidth = rect.right - rect.left;
  ClientHeight = rect.bottom - rect.top;
}

// Value by value: one that cannot be read leaves the others in force.
void TFmWinAmpVST::RestoreWindowState() {
  vcl::TRegistry registry;
  registry.RootKey = os::RegistryHive::CurrentUser;
  // Without a stored key the window keeps the place and visibility of its description.
  if (!registry.OpenKeyReadOnly(kStateKeyToRead)) return;
  const std::optional<std::int32_t> visible = vcl::StoredInteger(registry, "Visible");
  const std::optional<std::int32_t> left = vcl::StoredInteger(registry, "Left");
  const std::optional<std::int32_t> top = vcl::StoredInteger(registry, "Top");
  // The window goes back where it was, also when it is first shown later: centring is only
  // for a window that has no stored place.
  if (left || top) Position = vcl::TPosition::poDesigned;
  // With Visible 1, Left 200 and no Top stored, the window is shown, moves to 200 and keeps its
  // own Top. A missing Visible counts as 0 here and leaves the visibility alone below.
  if (visible.value_or(0) != 0) Show();
  if (left) Left = *left;
  if (top) Top = *top;
  if (visible) Visible = *visible != 0;
}

void TFmWinAmpVST::SaveWindowState() const {
  vcl::TRegistry registry;
  registry.RootKey = os::RegistryHive::CurrentUser;
  if (!registry.OpenKey(kStateKeyToWrite, true)) return;
  // WriteBool stores an integer, which is why RestoreWindowState can read it back as one.
  registry.WriteBool("Visible", GetVisible());
  registry.WriteInteger("Left", GetLeft());
  registry.WriteInteger("Top", GetTop());
}

void TFmWinAmpVST::SaveHostStateAndClose(TFmWinAmpVST* window) {
  std::exception_ptr failure;
  // Has to run before Hide, or Visible would be stored as false every time.
  Attempt(failure, [window] { window->SaveWindowState(); });
  Attempt(failure, [window] {
    window->Hide();
    // Stops the idle ticks before the editor and the effect behind them go away.
    window->Timer().Enabled = false;
  });
  if (TVstHost* host = window->VstHost()) {
    TVstPlugIn& slot = host->GetVstPlugIn(0);
    // The program is saved while the effect is still loaded and active.
    Attempt(failure, [&slot] {
      slot.SaveProgramToFile(os::ExecutablePath().parent_path() / "brovane.fxp");
    });
    Attempt(failure, [&slot] { slot.CloseEdit(); });
    Attempt(failure, [&slot] { slot.SetActive(false); });
    // Not wrapped in Attempt: an exception leaves at once with the window still in FmWinAmpVST,
    // where Quit finds and frees it.
    slot.UnLoad();
  }
  // The caller must hold the process lock, because until the next line has run the variable points
  // to a freed window. The first failure is thrown only after both steps.
  vcl::Free(window);
  FmWinAmpVST = nullptr;
  if (failure) std::rethrow_exception(failure);
}
