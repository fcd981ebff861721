#include "framework/DVSTModule.h"

#include "platform/vcl/FormReader.h"
#include "platform/vcl/PublishedProperties.h"

const vcl::TClass& TVSTModule::StaticClass() {
  using T = TCustomVSTModule;
  using vcl::CollectionProperty;
  using vcl::Property;
  static const vcl::TClass info{
      "TVSTModule",
      &TCustomVSTModule::StaticClass(),
      {
          Property("Flags", &T::SetFlags),
          Property("About", &T::SetAbout),
          Property("Version", &T::Version),
          Property("EffectName", &T::SetEffectName),
          Property("ProductName", &T::ProductName),
          Property("VendorName", &T::VendorName),
          Property("VersionMajor", &T::SetVersionMajor),
          Property("VersionMinor", &T::SetVersionMinor),
          Property("VersionRelease", &T::SetVersionRelease),
          Property("PlugCategory", &T::PlugCategory),
          Property("TailSize", &T::TailSize),
          Property("CanDos", &T::CanDos),
          Property("SampleRate", &T::SetSampleRate),
          Property("BlockSize", &T::SetBlockSize),
          Property("numInputs", &T::SetNumInputs),
          Property("numOutputs", &T::SetNumOutputs),
          Property("numParams", &T::SetNumParams),
          Property("numPrograms", &T::SetNumPrograms),
          Property("CurrentProgram", &T::SetCurrentProgram),
          Property("CurrentProgramName", &T::SetCurrentProgramName),
          Property("ProcessingMode", &T::SetProcessingMode),
          Property("BlockModeSize", &T::SetBlockModeSize),
          Property("BlockModeOverlap", &T::SetBlockModeOverlap),
          Property("InitialDelay", &T::SetInitialDelay),
          Property("KeysRequired", &T::SetKeysRequired),
          Property("RealQualities", &T::SetRealQualities),
          Property("OffQualities", &T::SetOffQualities),
          Property("IORatio", &T::SetIORatio),
          Property("UniqueID", &T::SetUniqueID),
          CollectionProperty("ShellPlugins", &T::ShellPlugins),
          CollectionProperty("Programs", &T::Programs),
          CollectionProperty("ParameterProperties", &T::ParameterProperties),
          Property("OnOpen", &T::OnOpen),
          Property("OnClose", &T::OnClose),
          Property("OnEditOpen", &T::OnEditOpen),
          Property("OnEditClose", &T::OnEditClose),
          Property("OnEditIdle", &T::OnEditIdle),
          Property("OnInitialize", &T::OnInitialize),
          Property("OnResume", &T::OnResume),
          Property("OnSuspend", &T::OnSuspend),
          Property("OnBeforeProgramChange", &T::OnBeforeProgramChange),
          Property("OnAfterProgramChange", &T::OnAfterProgramChange),
          Property("OnParameterSizeFailed", &T::OnParameterSizeFailed),
          Property("OnParameterChange", &T::OnParameterChange),
          Property("OnBlockSizeChange", &T::OnBlockSizeChange),
          Property("OnSampleRateChange", &T::OnSampleRateChange),
          Property("OnDispatcher", &T::OnDispatcher),
          Property("OnGetChunkParameter", &T::OnGetChunkParameter),
          Property("OnProcess", &T::SetOnProcess),
          Property("OnProcessReplacing", &T::SetOnProcessReplacing),
          Property("OnProcessDoubleReplacing", &T::SetOnProcessDoubleReplacing),
          Property("OnEditTop", &T::OnEditTop),
          Property("OnEditSleep", &T::OnEditSleep),
          Property("OnGetVU", &T::OnGetVU),
          Property("OnInConnected", &T::OnInConnected),
          Property("OnOutConnected", &T::OnOutConnected),
          Property("OnOfflineNotify", &T::OnOfflineNotify),
          Property("OnOfflinePrepare", &T::OnOfflinePrepare),
          Property("OnOfflineRun", &T::OnOfflineRun),
          Property("OnProcessVarIO", &T::OnProcessVarIO),
          Property("OnVendorSpecific", &T::OnVendorSpecific),
          Property("OnEditorKeyDown", &T::OnEditorKeyDown),
          Property("OnEditorKeyUp", &T::OnEditorKeyUp),
          Property("OnEditorKnobMode", &T::OnEditorKnobMode),
          Property("OnCheckKey", &T::OnCheckKey),
          Property("OnBeginSetProgram", &T::OnBeginSetProgram),
          Property("OnEndSetProgram", &T::OnEndSetProgram),
          Property("OnProcessMidi", &T::OnProcessMidi),
          Property("OnCanDo", &T::OnCanDo),
          Property("OnInputProperties", &T::OnInputProperties),
          Property("OnOutputProperties", &T::OnOutputProperties),
          Property("OnSoftBypass", &T::OnSoftBypass),
          Property("OnStartProcess", &T::OnStartProcess),
          Property("OnStopProcess", &T::OnStopProcess),
          Property("OnSetPanLaw", &T::OnSetPanLaw),
          Property("OnBeginLoadBank", &T::OnBeginLoadBank),
          Property("OnBeginLoadProgram", &T::OnBeginLoadProgram),
      }};
  return info;
}

// The form descriptions are read here, once the effect's own constructor has finished.
void TVSTModule::AfterConstruction() {
  if (&ClassType() != &TVSTModule::StaticClass())
    vcl::InitInheritedComponent(*this, TCustomVSTModule::StaticClass());
  if (OldCreateOrder) DoCreate();
  TCustomVSTModule::AfterConstruction();
}
