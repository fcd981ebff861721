/*
 * Hands audio blocks and parameter values straight to the function pointers in the plug-in's
 * effect record. The three process methods differ only in sample type and entry point; all of them
 * run through CallProcess, which has PointAt check the buffers before the plug-in sees them.
 * Process and ProcessReplacing share one pair of pointer arrays.
 */
#include "host/DVSTPlugIn.h"

namespace {

// Points channels at the buffers, provided that they cover the effect's pins with frames
// samples each.
template <class Sample>
bool PointAt(std::vector<std::vector<Sample>>& buffers, std::int32_t pins, std::int32_t frames,
             std::vector<Sample*>& channels) {
  // More buffers than pins are fine, fewer are not: with 2 pins, 3 buffers pass and 1 fails.
  if (pins < 0 || frames < 0 || buffers.size() < static_cast<std::size_t>(pins)) return false;
  for (std::size_t c = 0; c < static_cast<std::size_t>(pins); ++c)
    if (buffers[c].size() < static_cast<std::size_t>(frames)) return false;
  // Pointers are taken afresh for each block, because resizing a buffer between calls can move its
  // samples.
  channels.resize(buffers.size());
  for (std::size_t c = 0; c < buffers.size(); ++c) channels[c] = buffers[c].data();
  return true;
}

// Routine is a pointer to a member of AEffect, so one template serves each entry point. A missing
// routine or a short buffer skips the block and leaves the output samples as they were.
template <class Sample, class Routine>
void CallProcess(AEffect* effect, Routine routine, std::vector<std::vector<Sample>>& inputs,
                 std::vector<std::vector<Sample>>& outputs, std::int32_t sampleFrames,
                 std::vector<Sample*>& inputChannels, std::vector<Sample*>& outputChannels) {
  if (!effect || !(effect->*routine)) return;
  if (!PointAt(inputs, effect->numInputs, sampleFrames, inputChannels) ||
      !PointAt(outputs, effect->numOutputs, sampleFrames, outputChannels))
    return;
  (effect->*routine)(effect, inputChannels.data(), outputChannels.data(), sampleFrames);
}

} // namespace

void TVstPlugIn::SetParameter(std::int32_t index, float value) {
  if (Effect && Effect->setParameter) Effect->setParameter(Effect, index, value);
}

float TVstPlugIn::GetParameter(std::int32_t index) {
  // Without an effect the answer is 0.0, the same as for a parameter that stands at 0.
  return Effect && Effect->getParameter ? Effect->getParameter(Effect, index) : 0.0f;
}

void TVstPlugIn::Process(TArrayOfSingleArray& inputs, TArrayOfSingleArray& outputs,
                         std::int32_t sampleFrames) {
  CallProcess(Effect, &AEffect::process, inputs, outputs, sampleFrames, FSingleInputs,
              FSingleOutputs);
}

void TVstPlugIn::ProcessReplacing(TArrayOfSingleArray& inputs, TArrayOfSingleArray& outputs,
                                  std::int32_t sampleFrames) {
  CallProcess(Effect, &AEffect::processReplacing, inputs, outputs, sampleFrames, FSingleInputs,
              FSingleOutputs);
}

void TVstPlugIn::ProcessDoubleReplacing(TArrayOfDoubleArray& inputs, TArrayOfDoubleArray& outputs,
                                        std::int32_t sampleFrames) {
  CallProcess(Effect, &AEffect::processDoubleReplacing, inputs, outputs, sampleFrames,
              FDoubleInputs, FDoubleOutputs);
}
