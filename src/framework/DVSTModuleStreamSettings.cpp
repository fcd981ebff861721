// The audio stream's settings from the host: sample rate, block size, power, channel counts
// and the delay the module reports.

#include "framework/DVSTModuleBase.h"

#include <algorithm>

// A NaN compares unordered and counts as unchanged.
void TCustomVSTModule::SetSampleRate(float Value) {
  if (!(Value < FSampleRate || Value > FSampleRate)) return;
  FSampleRate = Value;
  if (OnSampleRateChange) OnSampleRateChange(this, Value);
}

void TCustomVSTModule::SetBlockSize(std::int32_t Value) {
  if (Value == FBlockSize) return;
  FBlockSize = Value;
  if (OnBlockSizeChange) OnBlockSizeChange(this, Value);
}

void TCustomVSTModule::SetBlockSizeAndSampleRate(std::int32_t BlockSize, float SampleRate) {
  SetSampleRate(SampleRate);
  SetBlockSize(BlockSize);
}

void TCustomVSTModule::Suspend() {
  if (OnSuspend) OnSuspend(this);
}

// The host is asked for MIDI events every time the module is switched on.
void TCustomVSTModule::Resume() {
  if (OnResume) OnResume(this);
  WantEvents(1);
}

void TCustomVSTModule::SetNumInputs(std::int32_t value) {
  FEffect.numInputs = value;
  PrepareBlockProcessing();
  IOChanged();
}

void TCustomVSTModule::SetNumOutputs(std::int32_t value) {
  FEffect.numOutputs = value;
  PrepareBlockProcessing();
  IOChanged();
}

// In block-save mode the delay is at least the block's latency.
void TCustomVSTModule::SetInitialDelay(std::int32_t Value) {
  if (Value == FRequestedInitialDelay) return;
  FRequestedInitialDelay = Value;
  FEffect.initialDelay = FProcessingMode == TProcessingMode::pmBlockSave
                             ? std::max(Value, FBlockModeSize - FBlockModeOverlap)
                             : Value;
  ReportInitialDelay();
}

// This host re-reads the delay by itself.
void TCustomVSTModule::ReportInitialDelay() {
  if (GetHostProduct() != "energyXT") IOChanged();
}
