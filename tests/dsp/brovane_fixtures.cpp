/*
 * Drives the effect through the function pointers of its AEffect record, so calls take the path a
 * host's calls take. The constructor connects the recording host before a test runs, Open and
 * Close send the opcodes, and the helpers wrap dispatcher, processReplacing and the parameter
 * calls. The free functions read what the filters are set to and work on the controller map's
 * registry key directly, bypassing the effect.
 */
#include "brovane_fixtures.h"

#include "filter_fixtures.h"

#include "framework/DVSTOpcodes.h"
#include "platform/os/registry.h"

#ifndef _WIN32
#include "platform/os/headless/registry.h"
#endif

#include <memory>
#include <stdexcept>

namespace brovane_testing {

// effect_ is initialised from module_, so module_ has to stay declared before it. The raw pointer
// is given up through effClose, not deleted here.
TBrovaneEffect::TBrovaneEffect()
    : module_(vcl::Create<TBrovaneDataModule>(nullptr)), effect_(module_->GetEffect()) {
  module_->SetAudioMaster(&TRecordingHost::Callback);
  // Empties the log so that a test counts only the requests made after construction.
  Host.Clear();
}

TBrovaneEffect::~TBrovaneEffect() {
  if (module_) Close();
}

intptr_t TBrovaneEffect::Dispatch(std::int32_t opcode, std::int32_t index, intptr_t value,
                                  void* ptr, float opt) {
  return effect_->dispatcher(effect_, opcode, index, value, ptr, opt);
}

void TBrovaneEffect::Open() {
  Dispatch(effOpen);
}

void TBrovaneEffect::Close() {
  // Cleared before the dispatch, so the destructor does not send a second effClose even if this
  // one throws.
  module_ = nullptr;
  Dispatch(effClose);
}

// The same pointers serve as inputs and outputs. The frame count comes from the first channel, so
// the others must be at least as long, and the record is not told how many channels there are.
void TBrovaneEffect::ProcessInPlace(TChannels& channels) {
  std::vector<float*> pointers;
  for (auto& channel : channels) pointers.push_back(channel.data());
  const auto frames = static_cast<std::int32_t>(channels.empty() ? 0 : channels[0].size());
  effect_->processReplacing(effect_, pointers.data(), pointers.data(), frames);
}

TChannels TBrovaneEffect::ProcessConstant(float value, std::size_t frames, std::size_t channels) {
  TChannels block(channels, std::vector<float>(frames, value));
  ProcessInPlace(block);
  return block;
}

void TBrovaneEffect::SetNormalized(std::int32_t index, float value) {
  effect_->setParameter(effect_, index, value);
}

float TBrovaneEffect::GetNormalized(std::int32_t index) {
  return effect_->getParameter(effect_, index);
}

std::string TBrovaneEffect::ParameterDisplay(std::int32_t index) {
  char text[256] = {};
  Dispatch(effGetParamDisplay, index, 0, text);
  return text;
}

std::string TBrovaneEffect::ProgramName() {
  char text[256] = {};
  Dispatch(effGetProgramName, 0, 0, text);
  return text;
}

void TBrovaneEffect::SendMidi(std::uint8_t status, std::uint8_t data1, std::uint8_t data2) {
  TVstMidiEvent event{};
  event.type = kVstMidiType;
  event.byteSize = sizeof(TVstMidiEvent);
  event.midiData[0] = status;
  event.midiData[1] = data1;
  event.midiData[2] = data2;
  // The list holds only a pointer to the local event, so both need to live until the dispatch
  // returns.
  TVstEvents events{};
  events.numEvents = 1;
  events.events[0] = reinterpret_cast<TVstEvent*>(&event);
  Dispatch(effProcessEvents, 0, 0, &events);
}

// Collects targets, not the values smoothing has reached, so two effects compare equal as soon as
// their settings agree.
TSound SoundOf(const TBrovaneDataModule& module) {
  TSound sound;
  for (const TChannelFilterChain& chain : module.FilterChains()) {
    sound.targets.emplace_back();
    for (const auto& filter : chain.Filters)
      sound.targets.back().push_back(filter->TargetCoefficients());
    sound.gainTargets.push_back(chain.GainTarget.load());
  }
  return sound;
}

namespace {

// Null stands for every status other than Ok; with create false that includes a key that is not
// there.
std::unique_ptr<os::RegistryKey> OpenMapKey(bool create) {
  std::unique_ptr<os::RegistryKey> key;
  const os::RegistryStatus status =
      os::RegistryKey::Open(os::RegistryHive::LocalMachine, kControllerMapKey,
                            os::RegistryAccess::FullAccess, create, key);
  if (status != os::RegistryStatus::Ok) key.reset();
  return key;
}

std::unique_ptr<os::RegistryKey> CreatedMapKey() {
  auto key = OpenMapKey(true);
  if (!key) throw std::runtime_error("the controller map's key does not open");
  return key;
}

} // namespace

std::string ControllerValueName(std::int32_t index) {
  return "CC Parameter " + std::to_string(index);
}

void ResetControllerMap() {
#ifdef _WIN32
  // Deletes the 17 parameter values and leaves the key itself in place.
  if (auto key = OpenMapKey(false))
    for (std::int32_t i = 0; i < 17; ++i) key->DeleteValue(ControllerValueName(i));
#else
  os::headless::ClearRegistryFaults();
  os::headless::EraseRegistry();
#endif
}

void WriteControllerValue(std::int32_t index, std::int32_t controller) {
  CreatedMapKey()->WriteInteger(ControllerValueName(index), controller);
}

void WriteControllerText(std::int32_t index, const std::string& text) {
  CreatedMapKey()->WriteString(ControllerValueName(index), text);
}

std::optional<std::int32_t> ReadControllerValue(std::int32_t index) {
  const auto key = OpenMapKey(false);
  std::int32_t value = 0;
  if (!key || key->ReadInteger(ControllerValueName(index), value) != os::RegistryStatus::Ok)
    return std::nullopt;
  return value;
}

bool ControllerMapKeyExists() {
  return OpenMapKey(false) != nullptr;
}

std::complex<double> SettledResponse(const TChannelFilterChain& chain, double omega) {
  // Starts from the gain, so a chain without filters answers the gain alone.
  std::complex<double> response = chain.GainTarget.load();
  for (const auto& filter : chain.Filters)
    response *= filter_testing::Response(filter->TargetCoefficients(), omega);
  return response;
}

} // namespace brovane_testing
