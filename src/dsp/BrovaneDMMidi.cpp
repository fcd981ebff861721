// MIDI control changes: learning a controller for the armed parameter, and driving every
// parameter assigned to the incoming controller.

#include "dsp/BrovaneDM.h"

namespace {

constexpr std::uint8_t kControlChange = 0xB0;
constexpr std::uint8_t kHighestDataByte = 0x7F;
constexpr float kControllerStep = 1.0f / 127;

} // namespace

// The channel is not looked at.
void TBrovaneDataModule::VSTModuleProcessMidi(vcl::TObject*, TVstMidiEvent& MidiEvent) {
  const std::uint8_t status = MidiEvent.midiData[0];
  const std::uint8_t controller = MidiEvent.midiData[1];
  const std::uint8_t value = MidiEvent.midiData[2];
  if ((status & 0xF0) != kControlChange) return;
  // A byte with its top bit set is a status byte: the message is broken.
  if (controller > kHighestDataByte || value > kHighestDataByte) return;
  LearnController(controller);
  DriveController(controller, value);
}

void TBrovaneDataModule::LearnController(std::int32_t controller) {
  std::int32_t armed = FCcLearnIndex.load(std::memory_order_relaxed);
  if (armed < 0 || armed >= ParameterProperties().Count()) return;
  // Only the control change that disarms the parameter teaches it.
  if (FCcLearnIndex.compare_exchange_strong(armed, -1, std::memory_order_relaxed))
    ParameterProperties().Items(armed).CC = controller;
}

// A parameter follows only its own controller number: -1 and numbers outside 0 to 127 match
// no controller.
void TBrovaneDataModule::DriveController(std::int32_t controller, std::int32_t value) {
  const float normalized = static_cast<float>(value * static_cast<double>(kControllerStep));
  for (std::int32_t i = 0; i < ParameterProperties().Count(); ++i)
    if (ParameterProperties().Items(i).CC == controller)
      SetParameterAutomated(i, NormalizedToParameter(i, normalized));
}
