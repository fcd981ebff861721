#pragma once

// One plug-in slot of the host component. It drives one VST 2.4 effect through the effect's
// record, which either lives in the process already (written into Effect) or comes from a
// plug-in library that switching the slot on loads.

#include "framework/DDSPBase.h"
#include "framework/DVSTEffect.h"
#include "framework/DVSTFxFiles.h"
#include "host/DVSTHostTypes.h"
#include "host/DVSTPlugInEditorControls.h"
#include "platform/os/dynamic_library.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/TypedCollection.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TVstHost;

// A plug-in library's entry function.
using TPluginMainProc = AEffect*(VSTCALLBACK*)(TAudioMasterCallback audioMaster);

class TVstPlugIn : public vcl::TCollectionItem {
public:
  explicit TVstPlugIn(vcl::TCollection& collection);
  // A slot with a plug-in library closes its editor and unloads the library; with an in-process
  // effect only the built-in editors' controls are taken down, and the effect hears nothing.
  ~TVstPlugIn() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  std::string GetDisplayName() const override { return DisplayName; }
  void SetDisplayName(const std::string& value) override { DisplayName = value; }
  // To another slot: its name, process settings and events, then the library and the activity,
  // then the bank and the current program.
  void AssignTo(vcl::TPersistent* Dest) const override;

  // Switching on runs the VST open sequence (loading DLLFileName when no effect record is
  // attached), switching off the close sequence.
  bool Active() const { return FActive; }
  void SetActive(bool value);

  // Loads the library and takes its effect record; the slot counts as active, but the effect
  // is not opened. False, with everything unloaded again, on any failure.
  bool LoadFromFile(const std::string& FileName);
  // Loads the library and finds its entry function: 0 on success, 1 on failure.
  std::int32_t LoadLibraryEntry(const std::string& FileName);
  // Closes the editor and the effect and forgets both the effect and the library. Never raises.
  void UnLoad();

  // What the open sequence copied from the effect record.
  std::int32_t numInputs() const { return FNumInputs; }
  std::int32_t numOutputs() const { return FNumOutputs; }
  std::int32_t numPrograms() const { return FNumPrograms; }
  std::int32_t numParams() const { return FNumParams; }
  std::int32_t Version() const { return FVersion; }
  const std::string& uID() const { return FUID; }
  std::int32_t PluginVstVersion() const { return FPluginVstVersion; }
  TPlugCategory PlugCategory() const { return FPlugCategory; }
  // Read from the effect record now; 0 and the empty set without one.
  std::int32_t GetInitialDelay() const;
  TEffFlags EffectOptions() const;

  bool EditVisible() const { return FEditVisible; }
  void* DLLHandle() const { return FLibrary ? FLibrary->Handle() : nullptr; }
  const std::string& DLLFileName() const { return FDLLFileName; }
  // Only stores the name.
  void SetDLLFileName(const std::string& value) { FDLLFileName = value; }
  TGUIStyle GUIStyle() const { return FGUIStyle; }
  // Raises "Close Editor first!" while an editor is shown.
  void SetGUIStyle(TGUIStyle value);

  // Every call into the effect's dispatcher goes through here: it loads the FPU control word
  // first and answers 0 without an effect record, or when the plug-in raises.
  intptr_t CallDispatcher(std::int32_t opcode, std::int32_t index = 0, intptr_t value = 0,
                          void* ptr = nullptr, double opt = 0) const;

  // The opcode wrappers. Those that ask about programs, texts, the category, the version or the
  // editor rectangle send nothing while the slot is switched off, and give -1, 0 or an empty
  // text instead.
  std::int32_t GetProgramNr() const;
  void SetProgramNr(std::int32_t value);
  std::string GetProgramName() const;
  void SetProgramName(const std::string& value);
  std::string GetParamLabel(std::int32_t index) const;
  std::string GetParamDisplay(std::int32_t index) const;
  std::string GetParamName(std::int32_t index) const;
  intptr_t SetSampleRate(double value) const;
  intptr_t SetBlockSize(std::int32_t value) const;
  intptr_t MainsChanged(bool on) const;
  // Copies the plug-in's rectangle into rect; leaves rect as it was when the slot is off or the
  // plug-in names no rectangle.
  void EditGetRect(ERect& rect) const;
  // The editor counts as shown when the plug-in answers more than 0.
  void EditOpen(void* parentWindow);
  void EditClose();
  intptr_t EditIdle() const;
  intptr_t Identify() const;
  // The chunk's size; data points to the plug-in's memory.
  intptr_t GetChunk(void*& data, bool isPreset) const;
  intptr_t SetChunk(const void* data, intptr_t byteSize, bool isPreset) const;
  intptr_t GetPlugCategory() const;
  intptr_t SetBlockSizeAndSampleRate(std::int32_t blockSize, float sampleRate) const;
  intptr_t SetBypass(bool on) const;
  std::string GetVendorString() const;
  std::string GetProductString() const;
  intptr_t GetVendorVersion() const;
  intptr_t CanDo(const std::string& text) const;
  // effIdle while the plug-in wants idle calls.
  intptr_t Idle() const;
  intptr_t GetVstVersion() const;
  // The next sub-plug-in's ID, 0 when there are no more; name takes its name.
  intptr_t GetNextShellPlugin(std::string& name) const;

  // The effect record's own routines. Nothing happens (0) without a record or routine; the
  // buffers must hold a channel for each of the effect's pins and sampleFrames samples in each,
  // else the plug-in is not called.
  virtual void SetParameter(std::int32_t index, float value);
  virtual float GetParameter(std::int32_t index);
  virtual void Process(TArrayOfSingleArray& inputs, TArrayOfSingleArray& outputs,
                       std::int32_t sampleFrames);
  virtual void ProcessReplacing(TArrayOfSingleArray& inputs, TArrayOfSingleArray& outputs,
                                std::int32_t sampleFrames);
  virtual void ProcessDoubleReplacing(TArrayOfDoubleArray& inputs, TArrayOfDoubleArray& outputs,
                                      std::int32_t sampleFrames);

  // The current program as a VST program file: its parameter values, or its chunk when the
  // plug-in keeps programs as chunks. Nothing is written without an effect record.
  void SaveProgramToFile(const std::filesystem::path& FileName);
  void SaveProgramToStream(vcl::TStream& Stream);
  // Selects the program and describes it: the header, and its values as big-endian bytes.
  void BuildProgramRecord(std::int32_t ProgramNr, TProgramFileHeader& Header,
                          std::vector<std::byte>& Values);

  // Shows the plug-in's own editor as a child of Form's window, or for a plug-in without one a
  // built-in editor of the GUIStyle made of standard controls on Form. Nothing without a record.
  // A built-in editor that fails half-way leaves none of its controls behind.
  void ShowEdit(vcl::TWinControl& Form);
  // Closes whatever editor the slot shows. The controls of every built-in editor it has made go,
  // on whatever host control, also without a record (which is all that happens then).
  void CloseEdit();
  // The built-in editors' change handlers; Sender is the control.
  void ParamTrackBarChange(vcl::TObject* Sender);
  void ParamComboBoxChange(vcl::TObject* Sender);
  void ParamScrollBarChange(vcl::TObject* Sender);

  std::string DisplayName = "TVstPlugIn";
  // The record the slot drives; not owned. Nil, or a record the slot has not closed.
  AEffect* Effect = nullptr;
  // The control that hosts a built-in parameter editor; not owned. Nil again once it is freed.
  vcl::TWinControl* EditForm() const { return FBuiltInControls->HostControl(); }
  void SetEditForm(vcl::TWinControl* value);
  // Set when the plug-in asks for idle calls.
  bool NeedIdle = false;
  TReplaceOrAccumulate ReplaceOrAccumulate = TReplaceOrAccumulate::roa0NotSupported;
  TCurrentProcessLevel CurrentProcessLevel = TCurrentProcessLevel::cpl0NotSupported;
  TAutomationState AutomationState = TAutomationState::as0NotSupported;

  TVstAutomateEvent OnAudioMasterAutomate;
  vcl::TNotifyEvent OnAudioMasterIdle;
  vcl::TNotifyEvent OnAudioMasterNeedIdle;
  vcl::TNotifyEvent OnAudioMasterIOChanged;
  vcl::TNotifyEvent OnAudioMasterWantMidi;
  vcl::TNotifyEvent OnAudioMasterOfflineStart;
  TVstOfflineEvent OnAudioMasterOfflineRead;
  TVstOfflineEvent OnAudioMasterOfflineWrite;
  vcl::TNotifyEvent OnAudioMasterOfflineGetCurrentPass;
  vcl::TNotifyEvent OnAudioMasterOfflineGetCurrentMetaPass;
  TVstSampleRateChangedEvent OnAudioMasterSetOutputSampleRate;
  vcl::TNotifyEvent OnAudioMasterUpdateDisplay;
  TVstAutomationNotifyEvent OnAudioMasterBeginEdit;
  TVstAutomationNotifyEvent OnAudioMasterEndEdit;
  TVstPinConnectedEvent OnAudioMasterPinConnected;
  TVendorSpecificEvent OnVendorSpecific;
  TVstShowEditEvent OnShowEdit;
  vcl::TNotifyEvent OnCloseEdit;
  vcl::TNotifyEvent OnAfterLoad;
  TVstProcessEventsEvent OnProcessEvents;

private:
  void CopySettingsTo(TVstPlugIn& Dest) const;
  void CopyProgramsTo(TVstPlugIn& Dest) const;
  void Open();
  void Close();
  void CheckEffectRecord(bool loaded) const;
  void EnumerateShellPlugins() const;
  void CopyEffectRecord();
  void ShowBuiltInEditor(vcl::TWinControl& Form);
  void ShowOldEditor(vcl::TWinControl& Form);
  void ShowListEditor(vcl::TWinControl& Form);
  // The width of the widest parameter name with ":_" after it, in Form's font.
  std::int32_t LabelColumnWidth(vcl::TWinControl& Form) const;
  void FreeBuiltInEditor();
  // Sends opcode with a fresh text buffer; text takes what the plug-in wrote there.
  intptr_t AskText(std::int32_t opcode, std::int32_t index, std::string& text) const;
  // The text the plug-in wrote; empty while the slot is switched off, and, where the answer
  // matters, when it answered 0.
  std::string TextAnswer(std::int32_t opcode, std::int32_t index, bool answerMatters) const;
  void WriteChunkProgram(vcl::TStream& Stream);
  void WriteParameterProgram(vcl::TStream& Stream);
  TProgramFileHeader ProgramHeader(std::int32_t fxMagic) const;

  bool FActive = false;
  bool FEditVisible = false;
  // Every control the built-in editors made, and the host control; freed with the slot.
  vcl::TOwnedPtr<TBuiltInEditorControls> FBuiltInControls;
  std::unique_ptr<os::DynamicLibrary> FLibrary;
  TPluginMainProc FPluginMain = nullptr;
  std::int32_t FNumInputs = 0;
  std::int32_t FNumOutputs = 0;
  std::int32_t FNumPrograms = 0;
  std::int32_t FNumParams = 0;
  std::int32_t FVersion = 0;
  std::string FUID;
  std::int32_t FPluginVstVersion = -1;
  TPlugCategory FPlugCategory = TPlugCategory::kpcUnknown;
  std::string FDLLFileName;
  TGUIStyle FGUIStyle = TGUIStyle::gsOld;
  // The channel pointers handed to the process routines; they grow, and only then allocate.
  std::vector<float*> FSingleInputs, FSingleOutputs;
  std::vector<double*> FDoubleInputs, FDoubleOutputs;
};

// The host's slots; an index outside the collection raises the list-index error.
class TVstPlugIns : public vcl::TTypedCollection<TVstPlugIns, TVstPlugIn, TVstHost> {
public:
  using TTypedCollection::TTypedCollection;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  TVstHost& VstHost() const { return OwnerObject(); }
};
