/*
 * Creates, destroys and copies a plug-in slot, and publishes its properties under the names that
 * form descriptions use. Copying runs in stages through AssignTo: settings and events first, then
 * the library name, then the activity, and last the bank and program, which pass from one running
 * effect to the other. Destruction closes the editor before the library is unloaded, and does
 * neither for a slot without a library name.
 */
#include "host/DVSTPlugIn.h"

#include "host/DVSTHostComponent.h"
#include "platform/rtl/exception.h"
#include "platform/vcl/PublishedProperties.h"

TVstPlugIn::TVstPlugIn(vcl::TCollection& collection)
    : vcl::TCollectionItem(collection), FBuiltInControls(vcl::Create<TBuiltInEditorControls>()) {}

// An in-process record may be gone already: only the built-in editors' controls, which call
// back into the slot, go with it (FBuiltInControls).
TVstPlugIn::~TVstPlugIn() {
  // An empty library name stands for an in-process effect here, so the return comes before
  // anything touches Effect.
  if (FDLLFileName.empty()) return;
  // Nothing may leave a destructor: an editor that fails to close is given up.
  try {
    if (FEditVisible) CloseEdit();
  } catch (...) {
  }
  // Stands outside the try block so that the library is unloaded even when closing the editor
  // raised.
  UnLoad();
}

const vcl::TClass& TVstPlugIn::StaticClass() {
  using T = TVstPlugIn;
  using vcl::Property;
  // An entry binds a name to a setter or directly to a field. Setting Active therefore goes
  // through SetActive and can load the library, while DLLFileName only stores its text.
  static const vcl::TClass info{
      "TVstPlugIn",
      &vcl::TCollectionItem::StaticClass(),
      {
          Property("Active", &T::SetActive),
          Property("DisplayName", &T::SetDisplayName),
          Property("ReplaceOrAccumulate", &T::ReplaceOrAccumulate),
          Property("CurrentProcessLevel", &T::CurrentProcessLevel),
          Property("AutomationState", &T::AutomationState),
          Property("ProgramNr", &T::SetProgramNr),
          Property("ProgramName", &T::SetProgramName),
          Property("OnAudioMasterAutomate", &T::OnAudioMasterAutomate),
          Property("OnAudioMasterIdle", &T::OnAudioMasterIdle),
          Property("OnAudioMasterNeedIdle", &T::OnAudioMasterNeedIdle),
          Property("OnAudioMasterIOChanged", &T::OnAudioMasterIOChanged),
          Property("OnAudioMasterWantMidi", &T::OnAudioMasterWantMidi),
          Property("OnAudioMasterOfflineStart", &T::OnAudioMasterOfflineStart),
          Property("OnAudioMasterOfflineRead", &T::OnAudioMasterOfflineRead),
          Property("OnAudioMasterOfflineWrite", &T::OnAudioMasterOfflineWrite),
          Property("OnAudioMasterOfflineGetCurrentPass", &T::OnAudioMasterOfflineGetCurrentPass),
          Property("OnAudioMasterOfflineGetCurrentMetaPass",
                   &T::OnAudioMasterOfflineGetCurrentMetaPass),
          Property("OnAudioMasterSetOutputSampleRate", &T::OnAudioMasterSetOutputSampleRate),
          Property("OnAudioMasterUpdateDisplay", &T::OnAudioMasterUpdateDisplay),
          Property("OnAudioMasterBeginEdit", &T::OnAudioMasterBeginEdit),
          Property("OnAudioMasterEndEdit", &T::OnAudioMasterEndEdit),
          Property("OnAudioMasterPinConnected", &T::OnAudioMasterPinConnected),
          Property("OnVendorSpecific", &T::OnVendorSpecific),
          Property("OnShowEdit", &T::OnShowEdit),
          Property("OnCloseEdit", &T::OnCloseEdit),
          Property("OnAfterLoad", &T::OnAfterLoad),
          Property("OnProcessEvents", &T::OnProcessEvents),
          Property("DLLFileName", &T::SetDLLFileName),
          Property("GUIStyle", &T::SetGUIStyle),
      }};
  return info;
}

void TVstPlugIn::AssignTo(vcl::TPersistent* Dest) const {
  auto* slot = dynamic_cast<TVstPlugIn*>(Dest);
  // A destination that is no slot, or is null, fails the cast and is left to the base class.
  if (!slot) return TCollectionItem::AssignTo(Dest);
  CopySettingsTo(*slot);
  // The name must be there before SetActive, because switching on loads that library when the
  // destination has no effect record.
  slot->SetDLLFileName(FDLLFileName);
  slot->SetActive(FActive);
  // Comes after SetActive because the destination needs an open effect to receive the bank.
  CopyProgramsTo(*slot);
}

void TVstPlugIn::CopySettingsTo(TVstPlugIn& Dest) const {
  Dest.DisplayName = GetDisplayName();
  Dest.ReplaceOrAccumulate = ReplaceOrAccumulate;
  Dest.CurrentProcessLevel = CurrentProcessLevel;
  Dest.AutomationState = AutomationState;
  // Each handler is copied with its captured state, so assigning a new one to either slot later
  // leaves the other slot's handler alone.
  Dest.OnAudioMasterAutomate = OnAudioMasterAutomate;
  Dest.OnAudioMasterIdle = OnAudioMasterIdle;
  Dest.OnAudioMasterNeedIdle = OnAudioMasterNeedIdle;
  Dest.OnAudioMasterIOChanged = OnAudioMasterIOChanged;
  Dest.OnAudioMasterWantMidi = OnAudioMasterWantMidi;
  Dest.OnAudioMasterOfflineStart = OnAudioMasterOfflineStart;
  Dest.OnAudioMasterOfflineRead = OnAudioMasterOfflineRead;
  Dest.OnAudioMasterOfflineWrite = OnAudioMasterOfflineWrite;
  Dest.OnAudioMasterOfflineGetCurrentPass = OnAudioMasterOfflineGetCurrentPass;
  Dest.OnAudioMasterOfflineGetCurrentMetaPass = OnAudioMasterOfflineGetCurrentMetaPass;
  Dest.OnAudioMasterSetOutputSampleRate = OnAudioMasterSetOutputSampleRate;
  Dest.OnAudioMasterUpdateDisplay = OnAudioMasterUpdateDisplay;
  Dest.OnAudioMasterBeginEdit = OnAudioMasterBeginEdit;
  Dest.OnAudioMasterEndEdit = OnAudioMasterEndEdit;
  Dest.OnAudioMasterPinConnected = OnAudioMasterPinConnected;
  Dest.OnShowEdit = OnShowEdit;
  Dest.OnCloseEdit = OnCloseEdit;
  Dest.OnAfterLoad = OnAfterLoad;
  Dest.OnProcessEvents = OnProcessEvents;
}

// The destination takes over this plug-in's bank and its current program.
void TVstPlugIn::CopyProgramsTo(TVstPlugIn& Dest) const {
  // Gives -1 while this slot is switched off, and the last step then selects nothing.
  const std::int32_t program = GetProgramNr();
  void* bank = nullptr;
  // Passing false asks for the whole bank, not one program. The bank stays in the source plug-in's
  // memory, so it is handed on at once and neither kept nor freed here.
  const intptr_t size = GetChunk(bank, false);
  // An effect that supplies no chunk leaves bank null; the transfer is skipped, but the program
  // number is still passed on.
  if (bank && size >= 0) Dest.SetChunk(bank, size, false);
  // Selected after the bank, since loading a bank may change the current program. Program 0 is a
  // valid choice, hence the test against 0 and not for nonzero.
  if (program >= 0) Dest.SetProgramNr(program);
}

void TVstPlugIn::SetGUIStyle(TGUIStyle value) {
  // A shown built-in editor was laid out for the old style. Raising before the assignment keeps
  // FGUIStyle matched to what is on screen.
  if (FEditVisible) throw rtl::Exception("Close Editor first!");
  FGUIStyle = value;
}

std::int32_t TVstPlugIn::GetInitialDelay() const {
  return Effect ? Effect->initialDelay : 0;
}

TEffFlags TVstPlugIn::EffectOptions() const {
  // Decodes the record's flag word at each call, so a change the plug-in makes to its flags is
  // seen at once.
  return Effect ? EffFlagsFromWord(Effect->flags) : TEffFlags{};
}

const vcl::TClass& TVstPlugIns::StaticClass() {
  static const vcl::TClass info{"TVstPlugIns", &vcl::TOwnedCollection::StaticClass()};
  return info;
}
