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
#include "framework/DVSTShellPlugins.h"
#include "platform/vcl/DataModule.h"
#include "platform/vcl/Streams.h"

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
  std::int32_t IORatio() const { return FEffect.ioRatio; }
  void SetIORatio(std::int32_t value) { FEffect.ioRatio = value; }

  // The collections; the setters copy the given collection's items into the module's own.
  TCustomVstParameterProperties& ParameterProperties() { return *FParameterProperties; }
  void SetParameterProperties(const TCustomVstParameterProperties& value);
  TCustomVstPrograms& Programs() { return *FPrograms; }
  void SetPrograms(const TCustomVstPrograms& value);
  TCustomVstShellPlugins& ShellPlugins() { return *FShellPlugins; }
  void SetShellPlugins(const TCustomVstShellPlugins& value);

  // Parameter values in real units, stored in the current program (or, without programs, in
  // the module) unless the module works with chunks.
  virtual void SetParameter(std::int32_t Index, float Value);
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

  bool KeysRequired() const { return FKeysRequired; }
  void SetKeysRequired(bool value);
  bool EditorNeedsUpdate() const { return FEditorNeedsUpdate.load(std::memory_order_relaxed); }

  // Requests to the host; without a host each answers its default and sends nothing.
  virtual bool GetHostProductString(char* text);
  virtual std::int32_t CanHostDo(const std::string& text);
  virtual std::int32_t GetHostCurrentId();
  virtual bool IOChanged();
  void WantEvents(std::int32_t filter);
  virtual bool UpdateDisplay();
  bool SendEventsToHost(TVstEvents* events);

  TNotifyEvent OnOpen;
  TNotifyEvent OnClose;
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

protected:
  // The one way to the host callback: nothing when there is no host.
  std::optional<intptr_t> HostRequest(TAudioMasterOpcode opcode, std::int32_t index = 0,
                                      intptr_t value = 0, void* ptr = nullptr, float opt = 0);

private:
  friend class TCustomVstParameterProperty;
  friend class TCustomVstProgram;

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

  bool FInSetParameter = false;
  std::string FAbout;
  // Set by parameter changes on whichever thread makes them, read by the editor's idle.
  std::atomic<bool> FEditorNeedsUpdate = false;
  std::int32_t FCurrentProgram = -1;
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
  std::unique_ptr<TCustomVstShellPlugins> FShellPlugins;
  AEffect FEffect{};
  TAudioMasterCallback FAudioMaster = nullptr;
  float FSampleRate = 44100;
  std::int32_t FBlockSize = 1024;
  std::string FEffectName;
  std::int32_t FVersionMajor = 1;
  std::int32_t FVersionMinor = 0;
  std::int32_t FVersionRelease = 0;
  bool FServingHostSetParameter = false;
  std::string FHostProduct;
};
