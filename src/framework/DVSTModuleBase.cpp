#include "framework/DVSTModuleBase.h"

#include "platform/rtl/exception.h"
#include "platform/rtl/random.h"

#include <algorithm>
#include <string>

namespace {

constexpr const char* kAbout = "VST 2.4 effect module of the Brovane plug-in framework";

} // namespace

TCustomVSTModule::TCustomVSTModule(vcl::TComponent* AOwner)
    : vcl::TDataModule(AOwner), FAbout(kAbout) {
  rtl::Randomize(); // the generator whose sequence the effects' noise draws on
  InitEffect();
  UpdateVersion();
  FParameterProperties = std::make_unique<TCustomVstParameterProperties>(*this);
  FPrograms = std::make_unique<TCustomVstPrograms>(*this);
  FCPU = std::make_unique<TCPU>();
  FChunkBuffer = std::make_unique<vcl::TMemoryStream>();
  FShellPlugins = std::make_unique<TCustomVstShellPlugins>(*this);
  for (std::size_t i = 0; i < FMidiOutEventRecords.size(); ++i) {
    FMidiOutEventRecords[i].type = kVstMidiType;
    FMidiOutEventRecords[i].byteSize = 24;
    FMidiOutEvents.events[i] = reinterpret_cast<TVstEvent*>(&FMidiOutEventRecords[i]);
  }
}

TCustomVSTModule::~TCustomVSTModule() {
  // Parameters go before the programs: each one shrinks the programs' value arrays.
  FParameterProperties.reset();
  FPrograms.reset();
  FEditorForm.reset();
  FCPU.reset();
  FChunkBuffer.reset();
  FShellPlugins.reset();
}

void TCustomVSTModule::InitEffect() {
  FEffect.object = this;
  FEffect.magic = PackFourChars('V', 's', 't', 'P');
  FEffect.dispatcher = &DispatcherProc;
  FEffect.process = &ProcessProc;
  FEffect.setParameter = &SetParameterProc;
  FEffect.getParameter = &GetParameterProc;
  FEffect.processReplacing = &ProcessReplacingProc;
  FEffect.processDoubleReplacing = &ProcessDoubleReplacingProc;
  FEffect.uniqueID = PackFourChars('N', 'o', 'E', 'f');
  FEffect.ioRatio = 1;
  FEffect.numInputs = 2;
  FEffect.numOutputs = 2;
}

const vcl::TClass& TCustomVSTModule::StaticClass() {
  static const vcl::TClass info{"TCustomVSTModule", &vcl::TDataModule::StaticClass()};
  return info;
}

void TCustomVSTModule::ReadState(vcl::TFormReader& reader) {
  vcl::TDataModule::ReadState(reader);
  for (std::int32_t i = 0; i < numPrograms(); ++i)
    if (TCustomVstProgram* program = ProgramAt(i); program && program->OnInitialize)
      program->OnInitialize(program);
  SetCurrentProgram(0);
  if (OnInitialize) OnInitialize(this);
}

TEffFlags TCustomVSTModule::GetFlags() const {
  return EffFlagsFromWord(FEffect.flags);
}

void TCustomVSTModule::SetFlags(TEffFlags flags) {
  FEffect.flags = EffFlagsToWord(flags);
}

std::string TCustomVSTModule::GetUniqueID() const {
  return FourCharsToString(FEffect.uniqueID);
}

void TCustomVSTModule::SetUniqueID(const std::string& id) {
  FEffect.uniqueID = FourCharsFromString(id);
}

void TCustomVSTModule::SetAbout(const std::string&) {}

void TCustomVSTModule::SetEffectName(const std::string& value) {
  FEffectName = value;
}

void TCustomVSTModule::SetVersionMajor(std::int32_t value) {
  FVersionMajor = value;
  UpdateVersion();
}

void TCustomVSTModule::SetVersionMinor(std::int32_t value) {
  FVersionMinor = value;
  UpdateVersion();
}

void TCustomVSTModule::SetVersionRelease(std::int32_t value) {
  FVersionRelease = value;
  UpdateVersion();
}

// A plain sum: a minor or release number above 255 carries into the next field.
void TCustomVSTModule::UpdateVersion() {
  FEffect.version = static_cast<std::int32_t>(static_cast<std::uint32_t>(FVersionMajor) * 65536u +
                                              static_cast<std::uint32_t>(FVersionMinor) * 256u +
                                              static_cast<std::uint32_t>(FVersionRelease));
}

void TCustomVSTModule::SetNumParams(std::int32_t) {
  FEffect.numParams = FParameterProperties ? FParameterProperties->Count() : 0;
}

void TCustomVSTModule::SetNumPrograms(std::int32_t) {
  FEffect.numPrograms = FPrograms ? FPrograms->Count() : 0;
}

void TCustomVSTModule::SetParameterProperties(const TCustomVstParameterProperties& value) {
  FParameterProperties->Assign(&value);
}

void TCustomVSTModule::SetPrograms(const TCustomVstPrograms& value) {
  FPrograms->Assign(&value);
}

void TCustomVSTModule::SetShellPlugins(const TCustomVstShellPlugins& value) {
  FShellPlugins->Assign(&value);
}

void TCustomVSTModule::SetKeysRequired(bool value) {
  FKeysRequired = value;
  UpdateDisplay();
}

TCustomVstProgram* TCustomVSTModule::ProgramAt(std::int32_t index) const {
  if (index < 0 || index >= numPrograms() || index >= FPrograms->Count()) return nullptr;
  return &FPrograms->Items(index);
}

TCustomVstParameterProperty* TCustomVSTModule::ParameterAt(std::int32_t index) const {
  if (index < 0 || index >= numParams() || index >= FParameterProperties->Count()) return nullptr;
  return &FParameterProperties->Items(index);
}

void TCustomVSTModule::SetAudioMaster(TAudioMasterCallback callback) {
  FAudioMaster = callback;
  if (!callback || callback(nullptr, audioMasterVersion, 0, 0, nullptr, 0) == 0)
    throw rtl::Exception("AudioMaster Error");
  GetHostProduct();
  if (PlugCategory != TVstPluginCategory::cgShell) return;
  // A host named "WaveLab" is not even asked.
  if (GetHostProduct() != "WaveLab" && CanHostDo("shellCategory") == 1)
    SelectShellPlugin();
  else
    PlugCategory = TVstPluginCategory::cgUnknown;
}

std::string TCustomVSTModule::GetHostProduct() {
  if (!FHostProduct.empty()) return FHostProduct;
  // Hosts write up to 64 bytes; the room beyond guards against one that writes more.
  std::array<char, 256> text{};
  FHostProduct = GetHostProductString(text.data())
                     ? std::string(text.data(), std::find(text.data(), text.data() + 64, '\0'))
                     : "Unknown";
  return FHostProduct;
}
