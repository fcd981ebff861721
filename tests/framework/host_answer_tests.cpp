/*
 * Sends a test module the questions and data a host would send and checks both the return value
 * and what is written to the host's memory. Most tests go through the fixture's Dispatch, while
 * the arrangement helpers are called directly on a bare module. Records and buffers are often
 * filled with a pattern first, so that bytes the module must leave alone can be told from bytes it
 * wrote. Refused input, such as null pointers and indices out of range, is covered beside the
 * normal answers.
 */
#include "fixtures/TestEffect.h"
#include "platform/rtl/decimal_separator.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// Three answers are possible: 1 for a known text in the module's set, -1 for a known text outside
// it, and 0 for a text that is not known.
TEST(CanDo, EveryCapabilityTextAnswersByTheModulesSet) {
  const struct {
    const char* text;
    intptr_t answer;
  } cases[] = {
      {"sendVstEvents", -1},
      {"sendVstMidiEvent", -1},
      {"sendVstTimeInfo", -1},
      {"receiveVstEvents", -1},
      {"receiveVstMidiEvent", -1},
      {"receiveVstTimeInfo", -1},
      {"offline", -1},
      {"plugAsChannelInsert", 1},
      {"plugAsSend", -1},
      {"mixDryWet", -1},
      {"noRealTime", -1},
      {"multipass", -1},
      {"metapass", -1},
      {"1in1out", -1},
      {"1in2out", -1},
      {"2in1out", -1},
      {"2in2out", 1},
      {"2in4out", -1},
      {"4in2out", -1},
      {"4in4out", -1},
      {"4in8out", -1},
      {"8in4out", -1},
      {"8in8out", -1},
      {"midiProgramNames", -1},
      {"LiveWithoutToolbar", -1},
      {"conformsToWindowRules", -1},
      {"bypass", -1},
      // Whole texts with their case only; the names of the set's members are no texts.
      {"2In2Out", 0},
      {"startStopProcess", 0},
      {"_2in2out", 0},
      {"2in2out ", 0},
      {"", 0},
  };
  TTestEffect effect; // CanDos = [plugAsChannelInsert, _2in2out]
  std::vector<std::string> heard;
  // The handler hears each text, unknown and empty ones included, but its return value of 1 does
  // not replace the answer.
  effect.Module().OnCanDo = [&](vcl::TObject*, const std::string& text) {
    heard.push_back(text);
    return 1; // not the module's answer
  };
  for (const auto& c : cases)
    EXPECT_EQ(effect.Dispatch(effCanDo, 0, 0, const_cast<char*>(c.text)), c.answer) << c.text;
  ASSERT_EQ(heard.size(), std::size(cases));
  EXPECT_EQ(heard.front(), "sendVstEvents");
  // A null pointer differs from an empty text: both answer 0, but the handler is not called for
  // null.
  EXPECT_EQ(effect.Dispatch(effCanDo), 0); // a nil text is no question
  EXPECT_EQ(heard.size(), std::size(cases));
}

// A host's events record holding exactly its events.
struct TThreeEvents {
  std::int32_t numEvents;
  intptr_t reserved;
  TVstEvent* events[3];
};

TEST(ProcessEvents, OnlyMidiEventsReachTheHandlerInPlace) {
  TTestEffect effect;
  std::vector<TVstMidiEvent*> delivered;
  effect.Module().OnProcessMidi = [&](vcl::TObject*, TVstMidiEvent& event) {
    delivered.push_back(&event);
  };
  TVstEvent sysex{6, 24, 0, 0, {}};
  TVstMidiEvent note{kVstMidiType, 24, 0, 0, 0, 0, {0x90, 60, 100, 0}, 0, 0, 0, 0};
  // The first entry has another type and the second is null. Both are skipped without ending the
  // walk, so the note in third place is still delivered.
  TThreeEvents events{3, 0, {&sysex, nullptr, reinterpret_cast<TVstEvent*>(&note)}};
  EXPECT_EQ(effect.Dispatch(effProcessEvents, 0, 0, &events), 1);
  // Comparing addresses shows that the handler gets the host's own event and not a copy, so its
  // changes reach the host's memory.
  EXPECT_EQ(delivered, std::vector<TVstMidiEvent*>{&note});

  events.numEvents = 0;
  EXPECT_EQ(effect.Dispatch(effProcessEvents, 0, 0, &events), 1);
  // A negative count is treated like zero: nothing is delivered and the answer is still 1. Just a
  // missing record answers 0.
  events.numEvents = -4;
  EXPECT_EQ(effect.Dispatch(effProcessEvents, 0, 0, &events), 1);
  EXPECT_EQ(effect.Dispatch(effProcessEvents), 0); // no record
  EXPECT_EQ(delivered.size(), 1u);
}

class Parameters : public ::testing::Test {
protected:
  intptr_t String2Parameter(std::int32_t index, const char* text) {
    return effect_.Dispatch(effString2Parameter, index, 0, const_cast<char*>(text));
  }
  float Gain() { return effect_.Module().GetParameter(TTestVSTModule::kGain); }

  TTestEffect effect_;
};

// The text is read in the parameter's own units, while the host is told the value on its 0 to 1
// scale: 12.5 arrives as 12.5 / 18, about 0.694.
TEST_F(Parameters, TextsAreTakenInTheParametersOwnUnits) {
  EXPECT_EQ(String2Parameter(TTestVSTModule::kGain, "12.5"), 1);
  EXPECT_EQ(Gain(), 12.5f);
  const std::vector<THostRequest> automated = effect_.Host.RequestsOf(audioMasterAutomate);
  ASSERT_EQ(automated.size(), 1u);
  EXPECT_FLOAT_EQ(automated[0].opt, 12.5f / 18);
  // The user's decimal separator.
  const char separator = rtl::DecimalSeparator();
  // The separator is a global setting, so the old one is put back before the result is checked.
  // EXPECT rather than ASSERT in between makes sure that line is reached.
  rtl::SetDecimalSeparator(',');
  EXPECT_EQ(String2Parameter(TTestVSTModule::kGain, "3,5"), 1);
  rtl::SetDecimalSeparator(separator);
  EXPECT_EQ(Gain(), 3.5f);
}

TEST_F(Parameters, TextsThatAreNoFiniteNumberAreRefused) {
  String2Parameter(TTestVSTModule::kGain, "4");
  // The whole text must be a number, so "4 dB" fails. 1e999 is too large for a double, while 1e39
  // and -1e300 fit a double but not a float, whose limit is about 3.4e38.
  for (const char* text : {"", "loud", "4 dB", "nan", "inf", "1e999", "1e39", "-1e300"})
    EXPECT_EQ(String2Parameter(TTestVSTModule::kGain, text), 0) << text;
  EXPECT_EQ(String2Parameter(TTestVSTModule::kGain, nullptr), 0);
  // The 4 stored at the start is still there, so a refused text changes nothing.
  EXPECT_EQ(Gain(), 4);
}

TEST_F(Parameters, IndicesOutsideTheParametersGetTheirNoAnswer) {
  // A negative index is refused; one beyond the parameters is ignored but answered True.
  EXPECT_EQ(String2Parameter(-1, "4"), 0);
  // The module has three parameters, so 3 is the first index past the end.
  EXPECT_EQ(String2Parameter(3, "4"), 1);
  const struct {
    std::int32_t index;
    intptr_t automatable;
  } cases[] = {{TTestVSTModule::kGain, 1}, {TTestVSTModule::kShape, 0}, {3, 1}, {-1, 0}};
  // The same split holds here: past the end answers 1 and a negative index 0. For a real parameter
  // the answer follows its CanBeAutomated property.
  for (const auto& c : cases)
    EXPECT_EQ(effect_.Dispatch(effCanBeAutomated, c.index), c.automatable) << c.index;
}

class ParameterProperties : public ::testing::Test {
protected:
  void SetUp() override {
    // The fill pattern makes each byte that the module does not write recognisable afterwards.
    std::memset(&properties_, 0x5A, sizeof properties_);
    TCustomVstParameterProperty& gain = effect_.Module().ParameterProperties().Items(0);
    // Just parameter 0 is made to report its properties. The other parameters stay as described
    // and serve as the refused cases.
    gain.ReportVST2Properties = true;
    gain.Flags = {TParameterPropertiesFlag::ppfUsesIntegerMinMax,
                  TParameterPropertiesFlag::ppfUsesIntStep, TParameterPropertiesFlag::ppfCanRamp};
    gain.SmallStepFloat = 0.25f;
    gain.LargeStepFloat = 3;
    gain.MinInteger = -2;
    gain.MaxInteger = 18;
    gain.StepInteger = 1;
    gain.LargeStepInteger = 6;
  }
  intptr_t Get(std::int32_t index) {
    return effect_.Dispatch(effGetParameterProperties, index, 0, &properties_);
  }

  TTestEffect effect_;
  VstParameterProperties properties_;
};

TEST_F(ParameterProperties, AReportingParameterFillsTheRecord) {
  EXPECT_EQ(Get(0), 1);
  // 74 is 2 + 8 + 64, one bit for each of the three flags set in SetUp.
  EXPECT_EQ(properties_.flags, 74);
  EXPECT_STREQ(properties_.label, "Gain");
  EXPECT_STREQ(properties_.shortLabel, "Gain");
  // This step comes from the form description, not from SetUp.
  EXPECT_EQ(properties_.stepFloat, 1);
  EXPECT_EQ(properties_.smallStepFloat, 0.25f);
  EXPECT_EQ(properties_.largeStepFloat, 3);
  EXPECT_EQ(properties_.minInteger, -2);
  EXPECT_EQ(properties_.maxInteger, 18);
  EXPECT_EQ(properties_.stepInteger, 1);
  EXPECT_EQ(properties_.largeStepInteger, 6);
  EXPECT_EQ(properties_.displayIndex, 0);
  // What the module does not know stays the host's.
  EXPECT_EQ(properties_.category, 0x5A5A);
  EXPECT_EQ(properties_.categoryLabel[0], 0x5A);
  EXPECT_EQ(properties_.future[15], 0x5A);
}

// Index 1 exists but does not report, 3 lies past the end and -1 before the start. The bytewise
// comparison proves that a refusal writes nothing at all.
TEST_F(ParameterProperties, OtherParametersLeaveTheRecordAlone) {
  VstParameterProperties before;
  std::memcpy(&before, &properties_, sizeof before);
  for (std::int32_t index : {1, 3, -1}) EXPECT_EQ(Get(index), 0) << index;
  EXPECT_EQ(std::memcmp(&before, &properties_, sizeof before), 0);
  // Parameter 0 would report, so the missing record alone causes this refusal.
  EXPECT_EQ(effect_.Dispatch(effGetParameterProperties, 0, 0, nullptr), 0);
}

class PinProperties : public ::testing::Test {
protected:
  PinProperties() { std::memset(&pin_, 0x5A, sizeof pin_); }
  intptr_t Get(std::int32_t opcode, std::int32_t index) {
    return effect_.Dispatch(opcode, index, 0, &pin_);
  }

  TTestEffect effect_;
  VstPinProperties pin_;
};

TEST_F(PinProperties, WithoutAHandlerPinsAreActiveStereoAndNumberedFromOne) {
  EXPECT_EQ(Get(effGetInputProperties, 0), 1);
  EXPECT_STREQ(pin_.label, "Input #1");
  EXPECT_STREQ(pin_.shortLabel, "In1");
  // 3 is the active bit 1 plus the stereo bit 2.
  EXPECT_EQ(pin_.flags, 3);
  EXPECT_EQ(pin_.arrangementType, 1);
  EXPECT_EQ(pin_.future[0], 0x5A);
  // Labels count from one while indices count from zero, so output 1 is called "Output #2".
  EXPECT_EQ(Get(effGetOutputProperties, 1), 1);
  EXPECT_STREQ(pin_.label, "Output #2");
  EXPECT_STREQ(pin_.shortLabel, "Out2");
}

TEST_F(PinProperties, AHandlerChangesWhatIsReportedWithinTheRecordsRoom) {
  // The handler receives the default texts and flags by reference and overwrites them. Its return
  // value of 0 does not turn the answer into a refusal.
  effect_.Module().OnInputProperties = [](vcl::TObject*, std::string& label,
                                          std::string& shortLabel, auto& arrangement,
                                          TChannelPropertyFlags& flags) {
    EXPECT_EQ(label, "Input #2");
    label = std::string(100, 'L');
    shortLabel = "Side chain";
    arrangement = 0;
    flags = {TChannelPropertyFlag::cpfUseSpeaker};
    return 0;
  };
  EXPECT_EQ(Get(effGetInputProperties, 1), 1);
  // Texts are cut to leave room for the terminating zero: 63 characters in the label and 7 in the
  // short label, so "Side chain" ends as "Side ch".
  EXPECT_EQ(std::string(pin_.label), std::string(63, 'L'));
  EXPECT_STREQ(pin_.shortLabel, "Side ch");
  EXPECT_EQ(pin_.flags, 4);
  EXPECT_EQ(pin_.arrangementType, 0);
}

TEST_F(PinProperties, PinsThatDoNotExistAreRefused) {
  // With a single output left, output index 1 becomes the first one past the end.
  effect_.Module().SetNumOutputs(1);
  for (auto [opcode, index] : {std::pair{effGetInputProperties, 2},
                               {effGetOutputProperties, 1},
                               {effGetInputProperties, -1}})
    EXPECT_EQ(Get(opcode, index), 0) << opcode << " " << index;
  // The pattern is still in place, so the refused calls did not write a label.
  EXPECT_EQ(pin_.label[0], 0x5A);
  EXPECT_EQ(effect_.Dispatch(effGetInputProperties, 0, 0, nullptr), 0);
}

// The effect name keeps 31 characters and the vendor and product names 63, which with the
// terminating zero makes 32 and 64 bytes.
TEST(Names, AreCutToThePublishedBufferSizes) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  module.SetEffectName(std::string(40, 'e'));
  module.VendorName = std::string(70, 'v');
  module.ProductName = std::string(70, 'p');
  const struct {
    std::int32_t opcode;
    std::string text;
  } cases[] = {{effGetEffectName, std::string(31, 'e')},
               {effGetVendorString, std::string(63, 'v')},
               {effGetProductString, std::string(63, 'p')}};
  for (const auto& c : cases) {
    char buffer[256];
    // The buffer holds no zero byte beforehand, so a missing terminator would show in the
    // comparison.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(effect.Dispatch(c.opcode, 0, 0, buffer), 1);
    EXPECT_EQ(std::string(buffer), c.text) << c.opcode;
    EXPECT_EQ(effect.Dispatch(c.opcode), 0) << c.opcode; // nil buffer
  }
  char error[8] = "keep";
  // The module offers no error text: it answers 0 and leaves the buffer as it was.
  EXPECT_EQ(effect.Dispatch(effGetErrorText, 0, 0, error), 0);
  EXPECT_STREQ(error, "keep");
}

TEST(Names, AModuleWithoutAProductNameReportsItsEffectName) {
  TTestEffect effect;
  effect.Module().ProductName.clear();
  char buffer[64] = {};
  effect.Dispatch(effGetProductString, 0, 0, buffer);
  EXPECT_STREQ(buffer, "Test Effect");
  EXPECT_EQ(effect.Module().GetVendorVersion(), effect.Effect()->version);
}

// A chunk with the module's own ID is answered 0 and one with another ID -1. The handler is called
// in both cases, for banks and programs alike.
TEST(LoadAnnouncements, OnlyTheModulesOwnChunksAreWelcomeAndTheHandlerHearsOfBoth) {
  const struct {
    std::int32_t opcode;
    std::int32_t id;
    intptr_t answer;
  } cases[] = {{effBeginLoadBank, PackFourChars('T', 'e', 's', 't'), 0},
               {effBeginLoadBank, PackFourChars('B', 'r', 'o', 'v'), -1},
               {effBeginLoadProgram, PackFourChars('T', 'e', 's', 't'), 0},
               {effBeginLoadProgram, 0, -1}};
  TTestEffect effect;
  std::vector<std::int32_t> heard;
  const auto listen = [&](vcl::TObject*, const TVstPatchChunkInfo& info) {
    heard.push_back(info.pluginUniqueID);
  };
  effect.Module().OnBeginLoadBank = listen;
  effect.Module().OnBeginLoadProgram = listen;
  for (const auto& c : cases) {
    TVstPatchChunkInfo info{1, c.id, 1, 3, {}};
    EXPECT_EQ(effect.Dispatch(c.opcode, 0, 0, &info), c.answer);
  }
  EXPECT_EQ(heard.size(), 4u);
  // A missing record also answers 0, so the unchanged count is what shows that the handler was not
  // called.
  EXPECT_EQ(effect.Dispatch(effBeginLoadBank), 0); // no record, no handler
  EXPECT_EQ(heard.size(), 4u);
}

TEST(SpeakerArrangements, NothingTheModuleStoresReachesTheHost) {
  TTestEffect effect;
  VstSpeakerArrangement input{1, 2}, output{1, 2};
  VstSpeakerArrangement* outputPointer = &output;
  EXPECT_EQ(effect.Dispatch(effGetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&input),
                            &outputPointer),
            0);
  // The host's pointer must still lead to its own record: the module neither redirects it nor
  // reports success.
  EXPECT_EQ(outputPointer, &output);
  EXPECT_EQ(
      effect.Dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<intptr_t>(&input), &output), 0);
}

class ArrangementHelpers : public ::testing::Test {
protected:
  // Runs before the members are destroyed, so the module is still there to free what it allocated.
  // Pointers that are null by then are accepted as well.
  void TearDown() override {
    module_->DeallocateArrangement(first_);
    module_->DeallocateArrangement(second_);
  }

  vcl::TOwnedPtr<TCustomVSTModule> module_{vcl::Create<TCustomVSTModule>(nullptr)};
  // Both must start as null, because allocating first frees whatever the pointer already holds.
  VstSpeakerArrangement* first_ = nullptr;
  VstSpeakerArrangement* second_ = nullptr;
};

TEST_F(ArrangementHelpers, AnArrangementIsItsHeaderAndZeroedSpeakers) {
  ASSERT_TRUE(module_->AllocateArrangement(first_, 3));
  EXPECT_EQ(first_->numChannels, 3);
  EXPECT_EQ(first_->type, 0);
  // Index 2 is the last of the three speakers and name[63] the last byte of its name, so the
  // zeroing is checked up to the far end.
  EXPECT_EQ(SpeakersOf(first_)[2].type, 0);
  EXPECT_EQ(SpeakersOf(first_)[2].name[63], 0);
  ASSERT_TRUE(module_->AllocateArrangement(first_, 0)); // frees the previous one
  EXPECT_EQ(first_->numChannels, 0);
  EXPECT_TRUE(module_->DeallocateArrangement(first_));
  EXPECT_EQ(first_, nullptr);
  // Freeing sets the pointer to null, and freeing a null pointer counts as success, so a second
  // call does no harm.
  EXPECT_TRUE(module_->DeallocateArrangement(first_));
}

TEST_F(ArrangementHelpers, MatchingCopiesTypeAndEverySpeaker) {
  ASSERT_TRUE(module_->AllocateArrangement(first_, 2));
  first_->type = 1;
  // The values go into the second speaker, which a copy of the header and first speaker alone
  // would miss.
  VstSpeakerProperties& right = SpeakersOf(first_)[1];
  right.azimuth = 0.5f;
  right.elevation = 0.25f;
  right.radius = 2;
  right.reserved = 7;
  right.type = 2;
  std::memset(right.name, 'R', sizeof right.name); // not terminated
  right.future[27] = 9;
  // The destination comes first. It is null here, so matching has to allocate it with the source's
  // channel count.
  ASSERT_TRUE(module_->MatchArrangement(second_, first_));
  ASSERT_EQ(second_->numChannels, 2);
  EXPECT_EQ(second_->type, 1);
  const VstSpeakerProperties& copy = SpeakersOf(second_)[1];
  EXPECT_EQ(copy.azimuth, 0.5f);
  EXPECT_EQ(copy.elevation, 0.25f);
  EXPECT_EQ(copy.radius, 2);
  EXPECT_EQ(copy.reserved, 7);
  EXPECT_EQ(copy.type, 2);
  // The source name fills all 64 bytes without a terminator. The copy keeps 63 characters and ends
  // in a zero, so it can be read as a string.
  EXPECT_EQ(std::string(copy.name), std::string(63, 'R'));
  EXPECT_EQ(copy.future[27], 9);
}

TEST_F(ArrangementHelpers, ChannelCountsThatCannotBeAndNilRecordsAreRefused) {
  ASSERT_TRUE(module_->AllocateArrangement(first_, 1));
  // A negative count is refused before anything is allocated, so the pointer stays null. A count
  // of zero, in contrast, is valid.
  EXPECT_FALSE(module_->AllocateArrangement(second_, -1));
  EXPECT_EQ(second_, nullptr);
  first_->numChannels = -5; // as a host might hand it over
  EXPECT_FALSE(module_->MatchArrangement(second_, first_));
  EXPECT_EQ(second_, nullptr);
  // The valid count is put back before TearDown hands this record over to be freed.
  first_->numChannels = 1;
  EXPECT_FALSE(module_->MatchArrangement(second_, nullptr));
  VstSpeakerProperties speaker{};
  // A null pointer on either side is refused, whether it is the destination or the source.
  EXPECT_FALSE(module_->CopySpeaker(nullptr, &speaker));
  EXPECT_FALSE(module_->CopySpeaker(&speaker, nullptr));
}

} // namespace
