#include "host/DVSTPlugIn.h"

#include "framework/DVSTOpcodes.h"
#include "host/DVSTHostShared.h"
#include "platform/os/message_box.h"
#include "platform/os/system_error_mode.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/random.h"

#include <cfenv>
#include <filesystem>
#include <system_error>

namespace {

constexpr std::int32_t kVstMagic = PackFourChars('V', 's', 't', 'P');
// A shell plug-in that never ends its list of sub-plug-ins must not keep the slot from opening.
constexpr int kMaxShellPlugins = 1024;
constexpr std::size_t kMaxErrorTextLength = 256;

// Keeps the system's own error boxes away while a library loads, and undoes what the library's
// initialisation does to the FPU settings.
class TQuietLibraryLoad {
public:
  TQuietLibraryLoad()
      : FErrorMode(os::SetSystemErrorMode(os::kFailCriticalErrors | os::kNoGpFaultErrorBox |
                                          os::kNoAlignmentFaultExcept)) {
    std::fegetenv(&FEnvironment);
  }
  ~TQuietLibraryLoad() {
    std::fesetenv(&FEnvironment);
    os::SetSystemErrorMode(FErrorMode);
  }
  TQuietLibraryLoad(const TQuietLibraryLoad&) = delete;
  TQuietLibraryLoad& operator=(const TQuietLibraryLoad&) = delete;

private:
  std::uint32_t FErrorMode;
  std::fenv_t FEnvironment;
};

} // namespace

void TVstPlugIn::SetActive(bool value) {
  if (value == FActive) return;
  if (value)
    Open();
  else
    Close();
}

// What a failing step has done stays done.
void TVstPlugIn::Open() {
  bool loaded = true;
  if (!Effect)
    loaded = LoadFromFile(FDLLFileName);
  else
    FDLLFileName.clear();
  rtl::ResetFpu();
  rtl::Randomize();
  FEditVisible = false;
  NeedIdle = false;
  CheckEffectRecord(loaded);
  if (Effect->uniqueID == 0) EnumerateShellPlugins();
  CallDispatcher(effOpen);
  CanDo("bypass");
  SetSampleRate(HostSampleRate);
  SetBlockSize(HostBlockSize);
  SetBypass(false);
  FActive = true;
  CopyEffectRecord();
  MainsChanged(true);
}

void TVstPlugIn::CheckEffectRecord(bool loaded) const {
  if (!Effect) throw rtl::Exception(loaded ? "Loading failed!" : "This is not a valid Vst Plugin!");
  if (Effect->magic != kVstMagic) throw rtl::Exception("There is no magic in it... failed!");
}

// A shell hands out its sub-plug-ins one by one; the host only runs through them.
void TVstPlugIn::EnumerateShellPlugins() const {
  std::string name;
  for (int i = 0; i < kMaxShellPlugins && GetNextShellPlugin(name) != 0; ++i) {
  }
}

void TVstPlugIn::CopyEffectRecord() {
  FUID = FourCharsToString(Effect->uniqueID);
  FVersion = Effect->version;
  FPluginVstVersion = static_cast<std::int32_t>(GetVstVersion());
  FPlugCategory = static_cast<TPlugCategory>(static_cast<std::uint8_t>(GetPlugCategory()));
  FNumInputs = Effect->numInputs;
  FNumOutputs = Effect->numOutputs;
  FNumPrograms = Effect->numPrograms;
  FNumParams = Effect->numParams;
}

void TVstPlugIn::Close() {
  if (FEditVisible) CloseEdit();
  // Whatever EditVisible said, no built-in control outlives the effect it works; without an
  // effect record CloseEdit leaves EditVisible, and no plug-in's editor is left to close.
  FreeBuiltInEditor();
  FEditVisible = false;
  if (FActive) {
    CallDispatcher(effClose);
    Effect = nullptr;
  }
  FActive = false;
  FVersion = 0;
  FPlugCategory = TPlugCategory::kpcUnknown;
  FNumInputs = FNumOutputs = FNumPrograms = FNumParams = 0;
}

bool TVstPlugIn::LoadFromFile(const std::string& FileName) {
  try {
    UnLoad();
    std::error_code error;
    if (!std::filesystem::exists(FileName, error) || LoadLibraryEntry(FileName) != 0) {
      UnLoad();
      return false;
    }
    Effect = FPluginMain(HostCallback);
    if (!Effect) {
      UnLoad();
      return false;
    }
    if (OnAfterLoad) OnAfterLoad(this);
  } catch (...) {
    UnLoad();
    return false;
  }
  FActive = true;
  FDLLFileName = FileName;
  return true;
}

std::int32_t TVstPlugIn::LoadLibraryEntry(const std::string& FileName) {
  std::string error;
  {
    const TQuietLibraryLoad quiet;
    FLibrary = os::DynamicLibrary::Load(FileName, error);
  }
  if (!FLibrary) {
    os::ShowMessageBox(error.substr(0, kMaxErrorTextLength), "GetLastError",
                       os::MessageBoxIcon::Information);
    return 1;
  }
  void* entry = FLibrary->Symbol("main");
  if (!entry) entry = FLibrary->Symbol("VSTPluginMain");
  FPluginMain = reinterpret_cast<TPluginMainProc>(entry);
  return entry ? 0 : 1;
}

void TVstPlugIn::UnLoad() {
  // A failing editor leaves the effect open: it is forgotten with the library.
  try {
    CloseEdit();
    Close();
  } catch (...) {
  }
  FreeBuiltInEditor();
  FNumInputs = FNumOutputs = FNumPrograms = FVersion = -1;
  FUID.clear();
  FPluginMain = nullptr;
  FLibrary.reset();
  Effect = nullptr;
}
