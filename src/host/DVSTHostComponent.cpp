/*
 * Builds, publishes and takes down the host that the callback serves. The constructor registers
 * itself as GlobalHost, finds the plug-in folder and then makes the slots and the time
 * information; the destructor removes the slots while requests can still reach the host, and only
 * then unregisters. Block size, can-dos, tempo and VST version are library-wide values behind
 * accessors, where a new block size also goes to the slots and a new tempo to the time
 * information. StaticClass lists the names under which a form description sets all this.
 */
#include "host/DVSTHostComponent.h"

#include "host/DVSTHostShared.h"
#include "platform/os/executable_path.h"
#include "platform/os/path_text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/PublishedProperties.h"
#include "platform/vcl/Registry.h"

namespace {

constexpr const char* kVstKey = "SOFTWARE\\Vst";
constexpr const char* kPluginsPathValue = "VstPluginsPath";
// TimeInfoProperty cuts this prefix off by its length, so the names it is given must begin with
// it: "VstTimeInfo.SampleRate" loses 12 characters and is looked up as "SampleRate".
constexpr std::string_view kTimeInfoPrefix = "VstTimeInfo.";

// The claims that CanDo answers from until SetCanDos replaces them. The set is shared, so
// constructing another host puts it back to these.
constexpr THostCanDos kDefaultCanDos{THostCanDo::hcdSendVstEvents,
                                     THostCanDo::hcdSendVstMidiEvent,
                                     THostCanDo::hcdSendVstTimeInfo,
                                     THostCanDo::hcdReceiveVstEvents,
                                     THostCanDo::hcdReceiveVstMidiEvent,
                                     THostCanDo::hcdReceiveVstTimeInfo,
                                     THostCanDo::hcdReportConnectionChanges,
                                     THostCanDo::hcdAcceptIOChanges,
                                     THostCanDo::hcdSizeWindow,
                                     THostCanDo::hcdAsyncProcessing,
                                     THostCanDo::hcdOffline,
                                     THostCanDo::hcdSupplyIdle,
                                     THostCanDo::hcdStartStopProcess};

// A property of the time information that a form description sets through the host, such as
// "VstTimeInfo.SampleRate".
vcl::TPropertyInfo TimeInfoProperty(std::string_view name) {
  // Looked up once, when the class table is built, and not on each assignment.
  const vcl::TPropertyInfo* inner =
      TVstTimeInformation::StaticClass().FindProperty(name.substr(kTimeInfoPrefix.size()));
  return {name,
          [inner](vcl::TObject& instance, const vcl::TFormValue& value, vcl::TFormReader& reader) {
            // The cast holds because these entries stand only in TVstHost's own table. The inner
            // setter must get the time information, not the host, as its instance.
            inner->Set(static_cast<TVstHost&>(instance).VstTimeInfo(), value, reader);
          }};
}

} // namespace

TVstHost::TVstHost(vcl::TComponent* AOwner) : vcl::TComponent(AOwner) {
  // Kept so that a failed construction can hand the callback back to the host that was served
  // before.
  TVstHost* const previous = GlobalHost;
  GlobalHost = this;
  // Shared values, so a new host resets them for existing hosts too; tempo and VST version keep
  // what they had.
  HostSampleRate = 44100.0f;
  HostBlockSize = 2048;
  try {
    ReadPlugInDir();
  } catch (...) {
    // A host that was never made must not be served.
    GlobalHost.Replace(this, previous);
    throw;
  }
  FVstPlugIns = std::make_unique<TVstPlugIns>(*this);
  FVstTimeInfo = std::make_unique<TVstTimeInformation>();
  // Capturing this is sound because the host owns the time information and frees it before its own
  // members go.
  FVstTimeInfo->OnChanged = [this](vcl::TObject* Sender) { VstTimeInfoChanged(Sender); };
  HostCanDos = kDefaultCanDos;
}

TVstHost::~TVstHost() {
  while (FVstPlugIns->Count() > 0) FVstPlugIns->Delete(0);
  // The collection must be empty by now: reset clears the pointer before deleting, so an effect
  // calling back from inside it would send FindSlot through a null pointer.
  FVstPlugIns.reset();
  // No plug-in is left to ask; requests from now on find no host.
  GlobalHost.Replace(this, nullptr);
  // Plug-ins hold the address of this record from audioMasterGetTime, so it has to outlast the
  // slots.
  FVstTimeInfo.reset();
  while (ComponentCount() > 0) vcl::Free(Components(ComponentCount() - 1));
  // Nothing may leave a destructor: a failing handler is the application's to report.
  try {
    // The slots, the time information and the owned components are gone here, so a handler must
    // not reach for them through the host.
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    vcl::Application().HandleException(this);
  }
}

// A missing key or value, or refused access, leaves the executable's folder; a value that is
// not a string raises the registry's invalid-data-type error.
void TVstHost::ReadPlugInDir() {
  vcl::TRegistry registry;
  registry.RootKey = os::RegistryHive::LocalMachine;
  // The result is not looked at; the ValueExists test below decides between the two sources.
  registry.OpenKey(kVstKey, false);
  if (registry.ValueExists(kPluginsPathValue))
    PlugInDir = registry.ReadString(kPluginsPathValue);
  else
    PlugInDir = os::NarrowPathText(os::ExecutablePath().parent_path());
}

// The table is built on the first call and shared from then on. Entries that name a setter also
// update the shared values; those that name a field are plain assignments.
const vcl::TClass& TVstHost::StaticClass() {
  using T = TVstHost;
  using vcl::Property;
  static const vcl::TClass info{
      "TVstHost",
      &vcl::TComponent::StaticClass(),
      {
          Property("LatencyInput", &T::LatencyInput),
          Property("LatencyOutput", &T::LatencyOutput),
          vcl::CollectionProperty("VstPlugIns", &T::VstPlugIns),
          Property("Language", &T::Language),
          Property("NumAutomatableParameters", &T::NumAutomatableParameters),
          Property("ParameterQuantization", &T::ParameterQuantization),
          Property("BlockSize", &T::SetBlockSize),
          Property("CanDos", &T::SetCanDos),
          Property("ManageIdleAutomaticly", &T::ManageIdleAutomaticly),
          Property("Tempo", &T::SetTempo),
          Property("VstVersion", &T::SetVstVersion),
          Property("VendorString", &T::VendorString),
          Property("VendorVersion", &T::VendorVersion),
          Property("ProductString", &T::ProductString),
          Property("PlugInDir", &T::PlugInDir),
          TimeInfoProperty("VstTimeInfo.SamplePos"),
          TimeInfoProperty("VstTimeInfo.SampleRate"),
          TimeInfoProperty("VstTimeInfo.NanoSeconds"),
          TimeInfoProperty("VstTimeInfo.PpqPos"),
          TimeInfoProperty("VstTimeInfo.Tempo"),
          TimeInfoProperty("VstTimeInfo.BarStartPos"),
          TimeInfoProperty("VstTimeInfo.CycleStartPos"),
          TimeInfoProperty("VstTimeInfo.CycleEndPos"),
          TimeInfoProperty("VstTimeInfo.TimeSigNumerator"),
          TimeInfoProperty("VstTimeInfo.TimeSigDenominator"),
          TimeInfoProperty("VstTimeInfo.SmpteOffset"),
          TimeInfoProperty("VstTimeInfo.SmpteFrameRate"),
          TimeInfoProperty("VstTimeInfo.SamplesToNextClock"),
          TimeInfoProperty("VstTimeInfo.Flags"),
          Property("OnCreate", &T::OnCreate),
          Property("OnDestroy", &T::OnDestroy),
      }};
  return info;
}

std::int32_t TVstHost::BlockSize() const {
  return HostBlockSize;
}

// Every slot hears of it, also when the value is unchanged.
void TVstHost::SetBlockSize(std::int32_t value) {
  // Stored before the slots are told, so an effect that asks for the block size during the call
  // already gets the new one.
  HostBlockSize = value;
  for (int i = 0; i < FVstPlugIns->Count(); ++i) {
    const TVstPlugIn& slot = FVstPlugIns->Items(i);
    if (slot.Effect) slot.SetBlockSize(HostBlockSize);
  }
}

THostCanDos TVstHost::CanDos() const {
  return HostCanDos;
}

void TVstHost::SetCanDos(THostCanDos value) {
  HostCanDos = value;
}

float TVstHost::Tempo() const {
  return HostTempo;
}

// Both copies must change together: audioMasterTempoAt answers from HostTempo, while
// audioMasterGetTime hands out the record. Only this host's record follows, although HostTempo is
// shared by all hosts.
void TVstHost::SetTempo(float value) {
  HostTempo = value;
  FVstTimeInfo->Set(TTimeInfoDouble::Tempo, value);
}

std::int32_t TVstHost::VstVersion() const {
  return HostVstVersion;
}

void TVstHost::SetVstVersion(std::int32_t value) {
  HostVstVersion = value;
}

// Nothing is passed on, since plug-ins read the record in place.
void TVstHost::VstTimeInfoChanged(vcl::TObject*) {}
