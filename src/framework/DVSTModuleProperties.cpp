// The properties of the module's audio pins and parameters, written into the host's records.

#include "framework/DVSTModuleBase.h"
#include "framework/DVSTText.h"

#include <string>

namespace {

// Member n of the set at bit n.
template <class E>
std::int32_t SetBits(rtl::EnumSet<E> set, int count) {
  std::uint32_t bits = 0;
  for (int n = 0; n < count; ++n)
    if (set.Contains(static_cast<E>(n))) bits |= std::uint32_t{1} << n;
  return static_cast<std::int32_t>(bits);
}

} // namespace

bool TCustomVSTModule::GetInputProperties(std::int32_t Index, VstPinProperties* properties) {
  return GetPinProperties(Index, properties, true);
}

bool TCustomVSTModule::GetOutputProperties(std::int32_t Index, VstPinProperties* properties) {
  return GetPinProperties(Index, properties, false);
}

// Stereo and active unless the handler says otherwise; the future bytes stay the host's.
bool TCustomVSTModule::GetPinProperties(std::int32_t Index, VstPinProperties* properties,
                                        bool input) {
  if (!properties || Index < 0 || Index >= (input ? numInputs() : numOutputs())) return false;
  const std::string number = std::to_string(Index + 1);
  std::string label = (input ? "Input #" : "Output #") + number;
  std::string shortLabel = (input ? "In" : "Out") + number;
  TVstSpeakerArrangementType arrangement = kSpeakerArrStereo;
  TChannelPropertyFlags flags{TChannelPropertyFlag::cpfIsActive, TChannelPropertyFlag::cpfIsStereo};
  if (const TOnGetChannelPropertiesEvent& event = input ? OnInputProperties : OnOutputProperties;
      event)
    event(this, label, shortLabel, arrangement, flags);
  CopyVstText(label, properties->label, kVstMaxLabelLen);
  properties->flags = SetBits(flags, 3);
  properties->arrangementType = arrangement;
  CopyVstText(shortLabel, properties->shortLabel, kVstMaxShortLabelLen);
  return true;
}

// The fields the module does not know keep what the host put there.
bool TCustomVSTModule::GetParameterProperties(std::int32_t Index,
                                              VstParameterProperties* properties) {
  const TCustomVstParameterProperty* item = ParameterAt(Index);
  if (!item || !properties || !item->ReportVST2Properties) return false;
  properties->stepFloat = item->StepFloat;
  properties->smallStepFloat = item->SmallStepFloat;
  properties->largeStepFloat = item->LargeStepFloat;
  CopyVstText(item->DisplayName(), properties->label, kVstMaxLabelLen);
  properties->flags = SetBits(item->Flags, 7);
  properties->minInteger = item->MinInteger;
  properties->maxInteger = item->MaxInteger;
  properties->stepInteger = item->StepInteger;
  properties->largeStepInteger = item->LargeStepInteger;
  CopyVstText(item->ShortLabel(), properties->shortLabel, kVstMaxShortLabelLen);
  properties->displayIndex = 0;
  return true;
}
