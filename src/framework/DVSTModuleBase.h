#pragma once

// The base of every effect module: a data module that carries the module's configuration, its
// parameters, programs and shell sub-plug-ins, its events, and the effect record through
// which a VST 2.4 host drives it.

#include "framework/DCPU.h"
#include "framework/DDSPBase.h"
#include "framework/DVSTEffect.h"
#include "framework/DVSTModuleEvents.h"
#include "framework/DVSTModuleTypes.h"
#include "framework/DVSTOpcodes.h"
#include "framework/DVSTParameters.h"
#include "framework/DVSTPrograms.h"
#include "framework/DVSTRecords.h"
#include "framework/DVSTShellPlugins.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/ThreadScope.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The module's MIDI output queue: an events record with room for 2048 event pointers.
struct TVstMidiOutEvents {
  std::int32_t numEvents;
  intptr_t reserved;
  TVstEvent* events[2048];
};
static_assert(offsetof(TVstMidiOutEvents, events) == offsetof(TVstEvents, events));

class TCustomVSTModule : public vcl::TDataModule {
public:
  // The defaults of a module; no form description is read.
  explicit TCustomVSTModule(vcl::TComponent* AOwner);
  ~TCustomVSTModule() override;

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // After the properties: initialises the programs, selects program 0, then OnInitialize.
  void ReadState(vcl::TFormReader& reader) override;

  // Stable for the module's life; the host must not use it after effClose.
  AEffect* GetEffect() { return &FEffect; }
  virtual intptr_t Dispatcher(std::int32_t opcode, std::int32_t index, intptr_t value, void* ptr,
                              float opt);

  // The host. SetAudioMaster raises "AudioMaster Error" when the host answers 0 to the
  // version request, and turns a shell module into the sub-plug-in the host asks for.
  virtual void SetAudioMaster(TAudioMasterCallback callback);
  TAudioMasterCallback AudioMaster() const { return FAudioMaster; }
  // Asked once; "Unknown" when the host names none.
  std::string GetHostProduct();

  // Identity.
  virtual TEffFlags GetFlags() const;
  virtual void SetFlags(TEffFlags flags);
  bool IsInChunkMode() const { return GetFlags().Contains(TEffFlag::effFlagsProgramChunks); }
  virtual std::string GetUniqueID() const;
  virtual void SetUniqueID(const std::string& id); // a shorter text is padded with zeros
  const std::string& About() const { return FAbout; }
  virtual void SetAbout(const std::string& value); // ignored
  const std::string& EffectName() const { return FEffectName; }
  virtual void SetEffectName(const std::string& value);
  std::int32_t VersionMajor() const { return FVersionMajor; }
  std::int32_t VersionMinor() const { return FVersionMinor; }
  std::int32_t VersionRelease() const { return FVersionRelease; }
  void SetVersionMajor(std::int32_t value);
  void SetVersionMinor(std::int32_t value);
  void SetVersionRelease(std::int32_t value);
  float Tempo() const { return FTempo; }
  const TCPU& CPU() const { return *FCPU; }

  std::string Version = "0.0";
  std::string ProductName;
  std::string VendorName;
  TVstPluginCategory PlugCategory = TVstPluginCategory::cgUnknown;
  std::int32_t TailSize = 0;
  TVstCanDos CanDos;

  // The effect record's counts. The parameter and program setters ignore their value and
  // take the count of their collection.
  std::int32_t numParams() const { return FEffect.numParams; }
  virtual void SetNumParams(std::int32_t value);
  std::int32_t numPrograms() const { return FEffect.numPrograms; }
  virtual void SetNumPrograms(std::int32_t value);
  std::int32_t numInputs() const { return FEffect.numInputs; }
  virtual void SetNumInputs(std::int32_t value);
  std::int32_t numOutputs() const { return FEffect.numOutputs; }
  virtual void SetNumOutputs(std::int32_t value);
  std::int32_t RealQualities() const { return FEffect.realQualities; }
  void SetRealQualities(std::int32_t value) { FEffect.realQualities = value; }
  std::int32_t OffQualities() const { return FEffect.offQualities; }
  void SetOffQualities(std::int32_t value) { FEffect.offQualities = value; }
  float IORatio() const { return FEffect.ioRatio; }
  void SetIORatio(float value) { FEffect.ioRatio = value; }

  // The collections; the setters copy the given collection's items into the module's own.
  TCustomVstParameterProperties& ParameterProperties() { return *FParameterProperties; }
  void SetParameterProperties(const TCustomVstParameterProperties& value);
  TCustomVstPrograms& Programs() { return *FPrograms; }
  void SetPrograms(const TCustomVstPrograms& value);
  TCustomVstShellPlugins& ShellPlugins() { return *FShellPlugins; }
  void SetShellPlugins(const TCustomVstShellPlugins& value);

  // Parameter values in real units, stored in the current program (or, without programs, in
  // the module) unless the module works with chunks. Any thread may set and read them; a value
  // that the module does not accept is refused: nothing is stored and nothing fired.
  virtual void SetParameter(std::int32_t Index, float Value);
  // Whether a value can be used: by default any finite one. A module whose handlers derive
  // further values from it refuses one that they cannot use.
  virtual bool AcceptsParameterValue(std::int32_t Index, float Value);
  virtual float GetParameter(std::int32_t Index);
  // Also reports the change to the host, unless the host is setting it itself.
  void SetParameterAutomated(std::int32_t Index, float Value);
  float ParameterToNormalized(std::int32_t Index, float Value) const;
  float NormalizedToParameter(std::int32_t Index, float Value);
  // "undefined" for an index outside the parameters; nothing for a nil text.
  virtual void GetParameterLabel(std::int32_t Index, char* Text);
  virtual void GetParameterDisplay(std::int32_t Index, char* Text);
  virtual void GetParameterName(std::int32_t Index, char* Text);
  const std::vector<float>& ParameterValues() const { return FParameterValues; }

  // Programs.
  std::int32_t CurrentProgram() const { return FCurrentProgram; }
  virtual void SetCurrentProgram(std::int32_t Index);
  virtual std::string GetCurrentProgramName() const;
  virtual void SetCurrentProgramName(const std::string& Name);

  // Chunks: one program's (isPreset) or every program's, each with its length before it.
  // The memory handed out belongs to the module.
  virtual std::int32_t GetChunk(void*& Data, bool isPreset);
  virtual std::int32_t SetChunk(const void* Data, std::int32_t ByteSize, bool isPreset);

  // Stream settings.
  float SampleRate() const { return FSampleRate; }
  virtual void SetSampleRate(float Value);
  std::int32_t BlockSize() const { return FBlockSize; }
  virtual void SetBlockSize(std::int32_t Value);
  virtual void SetBlockSizeAndSampleRate(std::int32_t BlockSize, float SampleRate);
  virtual void Suspend();
  virtual void Resume();
  std::int32_t InitialDelay() const { return FEffect.initialDelay; }
  virtual void SetInitialDelay(std::int32_t Value);

  // Processing.
  TProcessingMode ProcessingMode() const { return FProcessingMode; }
  void SetProcessingMode(TProcessingMode mode);
  std::int32_t BlockModeSize() const { return FBlockModeSize; }
  virtual void SetBlockModeSize(std::int32_t value);
  std::int32_t BlockModeOverlap() const { return FBlockModeOverlap; }
  virtual void SetBlockModeOverlap(std::int32_t value);
  virtual void PrepareBlockProcessing();
  virtual void Process(float* const* inputs, float* const* outputs, std::int32_t sampleFrames);
  virtual void ProcessReplacing(float* const* inputs, float* const* outputs,
                                std::int32_t sampleFrames);
  virtual void ProcessDoubleReplacing(double* const* inputs, double* const* outputs,
                                      std::int32_t sampleFrames);
  const TProcessAudioEvent& OnProcess() const { return FOnProcess; }
  void SetOnProcess(TProcessAudioEvent event);
  const TProcessAudioEvent& OnProcessReplacing() const { return FOnProcessReplacing; }
  void SetOnProcessReplacing(TProcessAudioEvent event);
  const TProcessDoubleEvent& OnProcessDoubleReplacing() const { return FOnProcessDoubleReplacing; }
  void SetOnProcessDoubleReplacing(TProcessDoubleEvent event);
  // Fill slots 0 .. n - 1 (at most 256) and set numEvents; every process call sends them.
  TVstMidiOutEvents& MidiOutEvents() { return FMidiOutEvents; }

  // The editor: a form that OnEditOpen hands over, owned by the module until EditClose.
  bool KeysRequired() const { return FKeysRequired; }
  void SetKeysRequired(bool value);
  bool EditorNeedsUpdate() const { return FEditorNeedsUpdate.load(std::memory_order_relaxed); }
  vcl::TCustomForm* EditorForm() const { return FEditorForm.get(); }
  // The module owns the form and frees the one it held.
  void SetEditorForm(vcl::TOwnedPtr<vcl::TCustomForm> form) { FEditorForm = std::move(form); }
  const ERect& EditorRect() const { return FEditorRect; }
  // Places the form as a borderless child of ParentWindow at its top-left corner: 1 when a
  // form was placed. A form still open from an earlier call is closed first.
  virtual std::int32_t EditOpen(void* ParentWindow);
  virtual void EditClose();
  // Repaints the form when a change has marked it since the last idle call.
  virtual void EditIdle();
  virtual void RequestEditorUpdate();

  // Requests to the host; without a host each answers its default and sends nothing.
  virtual std::int32_t GetHostVersion();
  virtual std::int32_t GetHostCurrentId();
  virtual void HostIdle();
  virtual bool IsInputConnected(std::int32_t pin);
  virtual bool IsOutputConnected(std::int32_t pin);
  void WantEvents(std::int32_t filter);
  virtual TVstTimeInfo* GetTimeInfo(std::int32_t filter);
  bool SendEventsToHost(TVstEvents* events);
  virtual void SetTimeInfo(std::int32_t filter, TVstTimeInfo* info);
  virtual std::int32_t TempoAt(std::int32_t position);
  virtual std::int32_t GetNumAutomatableParameters();
  virtual std::int32_t GetParameterQuantization();
  virtual bool IOChanged();
  virtual bool NeedIdle();
  virtual bool SizeWindow(std::int32_t width, std::int32_t height);
  // Both take a positive answer over, firing their change event even for the same value.
  virtual double UpdateSampleRate();
  virtual std::int32_t UpdateBlockSize();
  virtual std::int32_t GetInputLatency();
  virtual std::int32_t GetOutputLatency();
  virtual AEffect* GetPreviousPlug();
  virtual AEffect* GetNextPlug();
  virtual std::int32_t WillReplaceOrAccumulate();
  virtual std::int32_t GetCurrentProcessLevel();
  virtual std::int32_t GetAutomationState();
  virtual bool OfflineStart(TVstAudioFile* files, std::int32_t numFiles, std::int32_t numNewFiles);
  virtual bool OfflineRead(TVstOfflineTask* task, std::int32_t option, bool readSource);
  virtual bool OfflineWrite(TVstOfflineTask* task, std::int32_t option);
  virtual std::int32_t OfflineGetCurrentPass();
  virtual std::int32_t OfflineGetCurrentMetaPass();
  virtual void SetOutputSampleRate(float rate);
  virtual VstSpeakerArrangement* GetOutputSpeakerArrangement();
  virtual VstSpeakerArrangement* GetInputSpeakerArrangement();
  virtual bool GetHostVendorString(char* text);
  virtual bool GetHostProductString(char* text);
  virtual std::int32_t GetHostVendorVersion();
  virtual intptr_t HostVendorSpecific(std::int32_t index, intptr_t value, void* ptr, float opt);
  virtual std::int32_t CanHostDo(const std::string& text);
  virtual std::int32_t GetHostLanguage();
  virtual void* OpenWindow(TVstWindow* window);
  virtual bool CloseWindow(TVstWindow* window);
  virtual const char* GetDirectory();
  virtual bool UpdateDisplay();
  virtual bool BeginEdit(std::int32_t parameter);
  virtual bool EndEdit(std::int32_t parameter);
  // False without asking when there is no record.
  virtual bool OpenFileSelector(TVstFileSelect* record);

  // Answers to the host's requests. Texts go into the host's buffer, cut to its published size
  // and terminated; a nil buffer or record answers 0 (False) and is not touched.
  virtual std::int32_t ProcessEvents(TVstEvents* events);
  virtual std::int32_t CanDo(const char* text);
  virtual bool CanParameterBeAutomated(std::int32_t Index);
  // The text in the parameter's own units, with the user's decimal separator.
  virtual bool String2Parameter(std::int32_t Index, const char* text);
  virtual bool GetProgramNameIndexed(std::int32_t category, std::int32_t Index, char* text);
  virtual bool GetInputProperties(std::int32_t Index, VstPinProperties* properties);
  virtual bool GetOutputProperties(std::int32_t Index, VstPinProperties* properties);
  virtual bool GetParameterProperties(std::int32_t Index, VstParameterProperties* properties);
  virtual bool SetBypass(bool onOff);
  virtual bool GetEffectName(char* text);
  virtual bool GetVendorString(char* text);
  virtual bool GetProductString(char* text); // the effect name when there is no product name
  virtual std::int32_t GetVendorVersion();
  // The shell sub-plug-ins one after the other, then 0, and from the first again.
  virtual std::int32_t ShellGetNextPlugin(char* name);
  virtual std::int32_t StartProcess();
  virtual std::int32_t StopProcess();
  virtual std::int32_t SetTotalSampleToProcess(std::int32_t value) { return value; }
  virtual bool SetPanLaw(std::int32_t& vType, float& val);
  // 0 for the module's own chunk, -1 for another plug-in's; the handler hears of both.
  virtual std::int32_t BeginLoadBank(TVstPatchChunkInfo* info);
  virtual std::int32_t BeginLoadProgram(TVstPatchChunkInfo* info);
  virtual bool GetSpeakerArrangement(VstSpeakerArrangement*& input, VstSpeakerArrangement*& output);
  // Requests that this module does not support.
  virtual bool CopyProgram(std::int32_t) { return false; }
  virtual std::int32_t GetCurrentPosition() { return 0; }
  virtual intptr_t GetDestinationBuffer() { return 0; }
  virtual bool SetSpeakerArrangement(VstSpeakerArrangement*, VstSpeakerArrangement*) {
    return false;
  }
  virtual bool GetErrorText(char*) { return false; }
  virtual std::int32_t EffectIdle() { return 0; }
  virtual intptr_t GetIcon() { return 0; }
  virtual bool SetViewPosition(std::int32_t, std::int32_t) { return false; }
  virtual std::int32_t GetMidiProgramName(std::int32_t, void*) { return 0; }
  virtual std::int32_t GetCurrentMidiProgram(std::int32_t, void*) { return -1; }
  virtual std::int32_t GetMidiProgramCategory(std::int32_t, void*) { return 0; }
  virtual bool HasMidiProgramsChanged(std::int32_t) { return false; }
  virtual bool GetMidiKeyName(std::int32_t, void*) { return false; }
  std::int32_t ProgramCategories() const { return FProgramCategories; }

  // Speaker arrangements for module code; the caller holds the arrangement and frees it with
  // DeallocateArrangement. A channel count that is negative or too large is refused.
  virtual bool AllocateArrangement(VstSpeakerArrangement*& arrangement, std::int32_t channels);
  virtual bool DeallocateArrangement(VstSpeakerArrangement*& arrangement);
  virtual bool CopySpeaker(VstSpeakerProperties* destination, const VstSpeakerProperties* source);
  virtual bool MatchArrangement(VstSpeakerArrangement*& destination,
                                const VstSpeakerArrangement* source);

  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
  TGetEditorEvent OnEditOpen;
  TNotifyEvent OnEditClose;
  TNotifyEvent OnEditIdle;
  TNotifyEvent OnInitialize;
  TNotifyEvent OnResume;
  TNotifyEvent OnSuspend;
  TNotifyEvent OnBeforeProgramChange;
  TNotifyEvent OnAfterProgramChange;
  TNotifyEvent OnParameterSizeFailed;
  TParameterChangeEvent OnParameterChange;
  TBlockSizeChangeEvent OnBlockSizeChange;
  TSampleRateChangeEvent OnSampleRateChange;
  TOnDispatcherEvent OnDispatcher;
  TGetChunkParameterEvent OnGetChunkParameter;
  TNotifyEvent OnEditTop;
  TNotifyEvent OnEditSleep;
  TGetVUEvent OnGetVU;
  TInOutConnectedEvent OnInConnected;
  TInOutConnectedEvent OnOutConnected;
  TOfflineNotifyEvent OnOfflineNotify;
  TOfflinePrepareEvent OnOfflinePrepare;
  TOfflineRunEvent OnOfflineRun;
  TProcessVarIOEvent OnProcessVarIO;
  TOnVendorSpecificEvent OnVendorSpecific;
  TVSTKeyEvent OnEditorKeyDown;
  TVSTKeyEvent OnEditorKeyUp;
  TSetKnobModeEvent OnEditorKnobMode;
  TOnCheckKey OnCheckKey;
  TNotifyEvent OnBeginSetProgram;
  TNotifyEvent OnEndSetProgram;
  TProcessMidiEvent OnProcessMidi;
  TOnCanDoEvent OnCanDo;
  TOnGetChannelPropertiesEvent OnInputProperties;
  TOnGetChannelPropertiesEvent OnOutputProperties;
  TSoftBypassEvent OnSoftBypass;
  TNotifyEvent OnStartProcess;
  TNotifyEvent OnStopProcess;
  TOnSetPanLawEvent OnSetPanLaw;
  TOnBeginLoadBankEvent OnBeginLoadBank;
  TOnBeginLoadProgramEvent OnBeginLoadProgram;

protected:
  // The one way to the host callback: nothing when there is no host.
  std::optional<intptr_t> HostRequest(TAudioMasterOpcode opcode, std::int32_t index = 0,
                                      intptr_t value = 0, void* ptr = nullptr, float opt = 0);

private:
  friend class TCustomVstParameterProperty;
  friend class TCustomVstProgram;
  // The dispatcher's answer to each opcode.
  struct TOpcodeAnswers;

  // The entry points stored in the effect record.
  static intptr_t VSTCALLBACK DispatcherProc(AEffect* effect, std::int32_t opcode,
                                             std::int32_t index, intptr_t value, void* ptr,
                                             float opt);
  static void VSTCALLBACK ProcessProc(AEffect* effect, float** inputs, float** outputs,
                                      std::int32_t sampleFrames);
  static void VSTCALLBACK ProcessReplacingProc(AEffect* effect, float** inputs, float** outputs,
                                               std::int32_t sampleFrames);
  static void VSTCALLBACK ProcessDoubleReplacingProc(AEffect* effect, double** inputs,
                                                     double** outputs, std::int32_t sampleFrames);
  static void VSTCALLBACK SetParameterProc(AEffect* effect, std::int32_t index, float value);
  static float VSTCALLBACK GetParameterProc(AEffect* effect, std::int32_t index);
  void InitEffect();
  void SelectShellPlugin();
  std::int32_t EditGetRect(void* ptr);
  void PlaceEditorForm(vcl::TCustomForm& form, void* ParentWindow);
  void FireEditorParameterChanges();
  std::int32_t EditKey(bool down, std::int32_t character, intptr_t virt, float modifier);
  bool GetPinProperties(std::int32_t Index, VstPinProperties* properties, bool input);
  std::int32_t AnswerLoad(const TOnBeginLoadBankEvent& event, TVstPatchChunkInfo* info);
  void UpdateVersion();

  // Programs and parameters within both the record's count and their collection.
  TCustomVstProgram* ProgramAt(std::int32_t index) const;
  TCustomVstProgram* CurrentProgramItem() const { return ProgramAt(FCurrentProgram); }
  TCustomVstParameterProperty* ParameterAt(std::int32_t index) const;
  // The array that holds the parameter values: the current program's, else the module's.
  std::vector<float>& StoredValues();
  // The value in chunk mode from OnGetChunkParameter, else the stored one (0 when none).
  float CurrentValue(std::int32_t Index);
  void ResizeParameterValues(std::size_t length);
  void FireParameterChange(TCustomVstParameterProperty& item, std::int32_t Index, float& Value);
  void ApplyProgramValues(const TCustomVstProgram& program);

  void RouteSingleHandlers();
  void ProcessCopy(float* const* inputs, float* const* outputs, std::int32_t sampleFrames);
  void ProcessMute(float* const* inputs, float* const* outputs, std::int32_t sampleFrames);
  void ProcessBlockSave(const TProcessAudioEvent& event, float* const* inputs,
                        float* const* outputs, std::int32_t sampleFrames);
  void UpdateBlockLatency();
  void ReportInitialDelay();
  void FlushMidiOut();

  void LoadBankChunk(const std::byte* data, std::int32_t byteSize);

  // Re-entrance guards, each per thread, so that a change on one thread never drops another
  // thread's: SetParameter's, and the one held while the host's setParameter is served.
  struct TInSetParameter;
  struct TServingHostSetParameter;
  using TSetParameterScope = vcl::TThreadScope<TInSetParameter>;
  using TServingHostScope = vcl::TThreadScope<TServingHostSetParameter>;
  std::string FAbout;
  // Set by parameter changes on whichever thread makes them, read by the editor's idle.
  std::atomic<bool> FEditorNeedsUpdate = false;
  // Read by parameter changes on whichever thread makes them.
  std::atomic<std::int32_t> FCurrentProgram = -1;
  std::unique_ptr<TCustomVstPrograms> FPrograms;
  std::vector<float> FParameterValues;
  std::unique_ptr<vcl::TMemoryStream> FChunkBuffer;
  std::unique_ptr<TCustomVstParameterProperties> FParameterProperties;
  std::unique_ptr<TCPU> FCPU;
  TProcessAudioEvent FOnProcess, FProcessHandler;
  TProcessAudioEvent FOnProcessReplacing, FReplacingHandler;
  TProcessDoubleEvent FOnProcessDoubleReplacing, FDoubleReplacingHandler;
  TProcessingMode FProcessingMode = TProcessingMode::pmNormal;
  TArrayOfSingleArray FBlockInputs, FBlockOutputs;
  std::vector<float*> FBlockInputChannels, FBlockOutputChannels;
  std::int32_t FBlockFillPosition = 0;
  std::int32_t FBlockModeSize = 1024;
  std::int32_t FBlockModeOverlap = 0;
  std::int32_t FRequestedInitialDelay = 0;
  float FTempo = 0;
  TVstMidiOutEvents FMidiOutEvents{};
  std::array<TVstMidiEvent, 256> FMidiOutEventRecords{};
  bool FKeysRequired = false;
  std::int32_t FProgramCategories = 1;
  std::unique_ptr<TCustomVstShellPlugins> FShellPlugins;
  std::int32_t FShellPluginIndex = 0;
  ERect FEditorRect{};
  vcl::TOwnedPtr<vcl::TCustomForm> FEditorForm;
  AEffect FEffect{};
  TAudioMasterCallback FAudioMaster = nullptr;
  float FSampleRate = 44100;
  std::int32_t FBlockSize = 1024;
  std::string FEffectName;
  std::int32_t FVersionMajor = 1;
  std::int32_t FVersionMinor = 0;
  std::int32_t FVersionRelease = 0;
  std::string FHostProduct;
};
