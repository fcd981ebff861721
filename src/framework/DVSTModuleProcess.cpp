// The process routines and the processing modes that route the audio to the process events.

#include "framework/DVSTModuleBase.h"

#include <algorithm>
#include <cstring>

namespace {

std::size_t ChannelCount(std::int32_t count) {
  return static_cast<std::size_t>(std::max(count, 0));
}

// Channels keep their samples up to the new length; new samples are 0.
void ResizeChannels(TArrayOfSingleArray& buffer, std::vector<float*>& pointers,
                    std::int32_t channels, std::int32_t length) {
  buffer.resize(ChannelCount(channels));
  pointers.clear();
  for (TSingleArray& channel : buffer) {
    channel.resize(ChannelCount(length));
    pointers.push_back(channel.data());
  }
}

void CopySamples(float* destination, const float* source, std::int32_t count) {
  std::memmove(destination, source, static_cast<std::size_t>(count) * sizeof(float));
}

} // namespace

void TCustomVSTModule::Process(float* const* inputs, float* const* outputs,
                               std::int32_t sampleFrames) {
  if (sampleFrames > 0) {
    // The handler's output is added to what the host's outputs hold.
    TArrayOfSingleArray temporary(ChannelCount(numOutputs()),
                                  TSingleArray(static_cast<std::size_t>(sampleFrames)));
    std::vector<float*> channels;
    for (TSingleArray& channel : temporary) channels.push_back(channel.data());
    if (FProcessHandler) FProcessHandler(inputs, channels.data(), sampleFrames);
    for (std::size_t c = 0; c < temporary.size(); ++c)
      for (std::int32_t s = 0; s < sampleFrames; ++s) outputs[c][s] += temporary[c][s];
  }
  FlushMidiOut();
}

void TCustomVSTModule::ProcessReplacing(float* const* inputs, float* const* outputs,
                                        std::int32_t sampleFrames) {
  if (sampleFrames > 0 && FReplacingHandler) FReplacingHandler(inputs, outputs, sampleFrames);
  FlushMidiOut();
}

void TCustomVSTModule::ProcessDoubleReplacing(double* const* inputs, double* const* outputs,
                                              std::int32_t sampleFrames) {
  if (sampleFrames > 0 && FDoubleReplacingHandler)
    FDoubleReplacingHandler(inputs, outputs, sampleFrames);
  FlushMidiOut();
}

// The host gets the queue whatever it answers; a failed call above keeps it for the next. It
// never sees more events than the module has records.
void TCustomVSTModule::FlushMidiOut() {
  if (FMidiOutEvents.numEvents <= 0) return;
  const auto records = static_cast<std::int32_t>(FMidiOutEventRecords.size());
  FMidiOutEvents.numEvents = std::min(FMidiOutEvents.numEvents, records);
  SendEventsToHost(reinterpret_cast<TVstEvents*>(&FMidiOutEvents));
  FMidiOutEvents.numEvents = 0;
}

void TCustomVSTModule::SetOnProcess(TProcessAudioEvent event) {
  FOnProcess = std::move(event);
  RouteSingleHandlers();
}

void TCustomVSTModule::SetOnProcessReplacing(TProcessAudioEvent event) {
  FOnProcessReplacing = std::move(event);
  RouteSingleHandlers();
}

// There is no double-precision routine for the other modes: they keep the handler as it is.
void TCustomVSTModule::SetOnProcessDoubleReplacing(TProcessDoubleEvent event) {
  FOnProcessDoubleReplacing = std::move(event);
  if (FProcessingMode == TProcessingMode::pmNormal)
    FDoubleReplacingHandler = FOnProcessDoubleReplacing;
}

void TCustomVSTModule::SetProcessingMode(TProcessingMode mode) {
  if (mode == FProcessingMode) return;
  FProcessingMode = mode;
  RouteSingleHandlers();
  if (mode == TProcessingMode::pmBlockSave) PrepareBlockProcessing();
}

// Each handler follows from the mode and its own event alone.
void TCustomVSTModule::RouteSingleHandlers() {
  switch (FProcessingMode) {
  case TProcessingMode::pmNormal:
    FProcessHandler = FOnProcess;
    FReplacingHandler = FOnProcessReplacing;
    break;
  case TProcessingMode::pmBlockSave:
    FProcessHandler = nullptr;
    FReplacingHandler = nullptr;
    if (FOnProcess)
      FProcessHandler = [this](auto inputs, auto outputs, auto frames) {
        ProcessBlockSave(FOnProcess, inputs, outputs, frames);
      };
    if (FOnProcessReplacing)
      FReplacingHandler = [this](auto inputs, auto outputs, auto frames) {
        ProcessBlockSave(FOnProcessReplacing, inputs, outputs, frames);
      };
    break;
  case TProcessingMode::pmCopy:
    FProcessHandler = FReplacingHandler = [this](auto inputs, auto outputs, auto frames) {
      ProcessCopy(inputs, outputs, frames);
    };
    break;
  case TProcessingMode::pmMute:
    FProcessHandler = FReplacingHandler = [this](auto inputs, auto outputs, auto frames) {
      ProcessMute(inputs, outputs, frames);
    };
    break;
  }
}

void TCustomVSTModule::ProcessCopy(float* const* inputs, float* const* outputs,
                                   std::int32_t sampleFrames) {
  const std::int32_t channels = std::min(numInputs(), numOutputs());
  for (std::int32_t k = 0; k < channels; ++k) CopySamples(outputs[k], inputs[k], sampleFrames);
}

void TCustomVSTModule::ProcessMute(float* const*, float* const* outputs,
                                   std::int32_t sampleFrames) {
  for (std::int32_t k = 0; k < numOutputs(); ++k) std::fill_n(outputs[k], sampleFrames, 0.0f);
}

// Cuts the audio into blocks of BlockModeSize samples, each starting with the last
// BlockModeOverlap input samples of the one before. The host receives each block's output
// one block later.
void TCustomVSTModule::ProcessBlockSave(const TProcessAudioEvent& event, float* const* inputs,
                                        float* const* outputs, std::int32_t sampleFrames) {
  const std::int32_t size = FBlockModeSize;
  const std::int32_t overlap = FBlockModeOverlap;
  const std::size_t ins = std::min(ChannelCount(numInputs()), FBlockInputs.size());
  const std::size_t outs = std::min(ChannelCount(numOutputs()), FBlockOutputs.size());
  std::int32_t fill = FBlockFillPosition;
  std::int32_t done = 0;
  do {
    const std::int32_t rest = sampleFrames - done;
    const bool fillsUp = rest + fill >= size;
    const std::int32_t count = fillsUp ? size - fill : rest;
    for (std::size_t c = 0; c < ins; ++c)
      CopySamples(FBlockInputs[c].data() + fill, inputs[c] + done, count);
    for (std::size_t c = 0; c < outs; ++c)
      CopySamples(outputs[c] + done, FBlockOutputs[c].data() + fill, count);
    done += count;
    fill += count;
    if (fillsUp) {
      event(FBlockInputChannels.data(), FBlockOutputChannels.data(), size);
      for (std::size_t c = 0; c < ins; ++c)
        CopySamples(FBlockInputs[c].data(), FBlockInputs[c].data() + size - overlap, overlap);
      fill = overlap;
    }
  } while (done < sampleFrames);
  FBlockFillPosition = fill;
}

void TCustomVSTModule::PrepareBlockProcessing() {
  if (FProcessingMode != TProcessingMode::pmBlockSave) {
    ResizeChannels(FBlockInputs, FBlockInputChannels, 0, 0);
    ResizeChannels(FBlockOutputs, FBlockOutputChannels, 0, 0);
    return;
  }
  ResizeChannels(FBlockInputs, FBlockInputChannels, numInputs(), FBlockModeSize);
  ResizeChannels(FBlockOutputs, FBlockOutputChannels, numOutputs(), FBlockModeSize);
  FBlockFillPosition = FBlockModeOverlap;
  UpdateBlockLatency();
}

void TCustomVSTModule::SetBlockModeSize(std::int32_t value) {
  if (value > FBlockModeOverlap) FBlockModeSize = value;
  FBlockFillPosition = FBlockModeOverlap;
  PrepareBlockProcessing();
}

void TCustomVSTModule::SetBlockModeOverlap(std::int32_t value) {
  if (value >= 0 && value < FBlockModeSize) FBlockModeOverlap = value;
  if (FProcessingMode == TProcessingMode::pmBlockSave) UpdateBlockLatency();
}

// Only ever raises the reported delay to the block's latency.
void TCustomVSTModule::UpdateBlockLatency() {
  const std::int32_t latency = FBlockModeSize - FBlockModeOverlap;
  if (latency <= FEffect.initialDelay) return;
  FEffect.initialDelay = std::max(FRequestedInitialDelay, latency);
  ReportInitialDelay();
}
