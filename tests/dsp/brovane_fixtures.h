#pragma once

// Fixtures of the effect's tests: the effect with a recording host, driven through its effect
// record as a host drives it, and the controller map in the registry of either OS backend.

#include "dsp/BrovaneDM.h"
#include "fixtures/RecordingHost.h"

#include <complex>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace brovane_testing {

using TChannels = std::vector<std::vector<float>>;

class TBrovaneEffect {
public:
  TBrovaneEffect();
  // Closes the effect through effClose unless the test has.
  ~TBrovaneEffect();
  TBrovaneEffect(const TBrovaneEffect&) = delete;
  TBrovaneEffect& operator=(const TBrovaneEffect&) = delete;

  TBrovaneDataModule& Module() { return *module_; }
  AEffect* Effect() { return effect_; }
  intptr_t Dispatch(std::int32_t opcode, std::int32_t index = 0, intptr_t value = 0,
                    void* ptr = nullptr, float opt = 0);
  void Open();
  // effClose: the module is gone afterwards.
  void Close();

  // processReplacing over the channels in place, as the Winamp front end calls it.
  void ProcessInPlace(TChannels& channels);
  // processReplacing of a block of equal samples on every channel; answers the outputs.
  TChannels ProcessConstant(float value, std::size_t frames, std::size_t channels = 2);

  void SetNormalized(std::int32_t index, float value);
  float GetNormalized(std::int32_t index);
  std::string ParameterDisplay(std::int32_t index);
  std::string ProgramName();
  // One MIDI event through effProcessEvents.
  void SendMidi(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

  TRecordingHost Host;

private:
  TBrovaneDataModule* module_;
  AEffect* effect_;
};

// What the effect's filters and gains are set to: equal sounds give equal output.
struct TSound {
  std::vector<std::vector<TCoefficients>> targets; // per chain and filter
  std::vector<float> gainTargets;                  // per chain
  bool operator==(const TSound&) const = default;
};
TSound SoundOf(const TBrovaneDataModule& module);

// What a chain settles to at the angular frequency omega: its filters' transfer functions at
// their target coefficients in series, times its gain target.
std::complex<double> SettledResponse(const TChannelFilterChain& chain, double omega);

// The controller map's key and its values, read and written directly in the registry.
inline constexpr const char* kControllerMapKey = "Software\\MurkwellTibbolo\\Brovane";
std::string ControllerValueName(std::int32_t index);
// Removes every "CC Parameter" value (natively the whole registry).
void ResetControllerMap();
// Resets the map when constructed: as a fixture's member before its effect, the effect reads
// an empty map whatever an earlier test left there.
struct TResetControllerMap {
  TResetControllerMap() { ResetControllerMap(); }
};
void WriteControllerValue(std::int32_t index, std::int32_t controller);
void WriteControllerText(std::int32_t index, const std::string& text);
// Nothing when the value is missing or is not an integer.
std::optional<std::int32_t> ReadControllerValue(std::int32_t index);
bool ControllerMapKeyExists();

} // namespace brovane_testing
