#pragma once

// The Brovane effect: per channel seven equaliser filters and a phase switch with a gliding
// output gain. Its form description (TBROVANEDATAMODULE) gives it its identity, 17 parameters,
// 45 programs and the wiring of the handlers below; it overrides nothing of its base.
//
// Threads: the process handlers run on the audio thread, the parameter handlers on the thread
// that sets a parameter (the editor's, or the audio thread's for MIDI control), the sample-rate
// handler on the audio thread. The filters' settings are written only under FSettingsLock,
// which the process handlers never take: of what the other threads write they read only the
// filters' target coefficients and the chains' gain targets, both atomics. The learn index is a
// relaxed atomic too. Opening and closing build and free the chains; the host calls them while
// no audio is processed and no parameter is set.

#include "dsp/BrovaneDMChain.h"
#include "framework/DVSTModule.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class TBrovaneEditorView;

class TBrovaneDataModule : public TVSTModule {
public:
  explicit TBrovaneDataModule(vcl::TComponent* AOwner) : TVSTModule(AOwner) {}

  static const vcl::TClass& StaticClass();
  const vcl::TClass& ClassType() const override { return StaticClass(); }

  // Parameter indices.
  static constexpr std::int32_t kLowFrequency = 0;
  static constexpr std::int32_t kLowBrov = 1;
  static constexpr std::int32_t kLowPull = 2;
  static constexpr std::int32_t kHighFrequency = 3;
  static constexpr std::int32_t kHighBrov = 4;
  static constexpr std::int32_t kBandwidth = 5;
  static constexpr std::int32_t kAttenuationFrequency = 6;
  static constexpr std::int32_t kAttenuationPull = 7;
  static constexpr std::int32_t kLowMidFrequency = 8;
  static constexpr std::int32_t kLowMidBrov = 9;
  static constexpr std::int32_t kMidFrequency = 10;
  static constexpr std::int32_t kMidPull = 11;
  static constexpr std::int32_t kHighMidFrequency = 12;
  static constexpr std::int32_t kHighMidBrov = 13;
  static constexpr std::int32_t kPhaseSwitch = 14;
  static constexpr std::int32_t kQuality = 15;
  static constexpr std::int32_t kVolume = 16;

  // One chain per processed channel; none while the effect is closed.
  const std::vector<TChannelFilterChain>& FilterChains() const { return FFilterChains; }

  // The parameter armed for MIDI controller learning, -1 when none. The editor arms it.
  std::int32_t CcLearnIndex() const { return FCcLearnIndex.load(std::memory_order_relaxed); }
  void SetCcLearnIndex(std::int32_t index) {
    FCcLearnIndex.store(index, std::memory_order_relaxed);
  }

  // Fills the programs' names and values from the embedded bank, then applies the current
  // program again. A missing or damaged bank raises and changes nothing.
  void LoadFactoryBank();

  // The published handlers.
  void VSTModuleCreate(vcl::TObject* Sender);
  void VSTModuleDestroy(vcl::TObject* Sender);
  void VSTModuleOpen(vcl::TObject* Sender);
  void VSTModuleClose(vcl::TObject* Sender);
  void VSTModuleEditOpen(vcl::TObject* Sender, vcl::TCustomForm*& GUI);
  void VSTModuleSampleRateChange(vcl::TObject* Sender, float SampleRate);
  void VSTModuleProcess(float* const* inputs, float* const* outputs, std::int32_t sampleframes);
  void VSTModuleProcessDoubleReplacing(double* const* inputs, double* const* outputs,
                                       std::int32_t sampleframes);
  void VSTModuleProcessMidi(vcl::TObject* Sender, TVstMidiEvent& MidiEvent);
  void VSTModuleAfterProgramChange(vcl::TObject* Sender);
  // The numbers in these names follow the form description, not the parameter indices.
  void BrovaneDataModuleParameterProperties0ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties1ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties2ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties3ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties4ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties5ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties6ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties7ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties8ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties9ParameterChange(vcl::TObject* Sender,
                                                            std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties10ParameterChange(vcl::TObject* Sender,
                                                             std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties11ParameterChange(vcl::TObject* Sender,
                                                             std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties12ParameterChange(vcl::TObject* Sender,
                                                             std::int32_t Index, float& Value);
  void BrovaneDataModuleParameterProperties13ParameterChange(vcl::TObject* Sender,
                                                             std::int32_t Index, float& Value);
  void PhaseParameterChange(vcl::TObject* Sender, std::int32_t Index, float& Value);
  void PhaseParameterDisplay(vcl::TObject* Sender, std::int32_t Index, std::string& PreDefined);
  void BrovaneDataModuleParameterProperties15CustomParameterDisplay(vcl::TObject* Sender,
                                                                    std::int32_t Index,
                                                                    std::string& PreDefined);

private:
  // Retunes the filters that the parameter drives on every chain, then asks the editor to
  // repaint.
  void RetuneFilters(std::int32_t parameter, float value);
  // Refuses a value from which a filter or the gain target would get no finite setting.
  bool AcceptsParameterValue(std::int32_t Index, float Value) override;
  // The open editor form, when it is one of this effect's.
  TBrovaneEditorView* EditorView() const;
  void RepaintEditor();
  void LearnController(std::int32_t controller);
  void DriveController(std::int32_t controller, std::int32_t value);

  std::vector<TChannelFilterChain> FFilterChains;
  std::atomic<std::int32_t> FCcLearnIndex{-1};
  std::mutex FSettingsLock;
};
