// MIDI control changes through effProcessEvents: learning, driving, shared controllers and the
// messages that are ignored.

#include "brovane_fixtures.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using brovane_testing::TBrovaneEffect;
using M = TBrovaneDataModule;

// One message with the state before and after it. A parameter that is not listed in learned or
// changed is expected to keep its controller or value, so the lists name only the differences.
struct TMidiCase {
  const char* name;
  std::int32_t armed;
  std::vector<std::pair<std::int32_t, std::int32_t>> assigned; // parameter, controller
  std::uint8_t status, data1, data2;
  std::int32_t armedAfter;
  std::vector<std::pair<std::int32_t, std::int32_t>> learned; // parameter, controller
  std::vector<std::pair<std::int32_t, float>> changed;        // parameter, real value
};

// Data byte 2 is scaled over the parameter's range: 64 gives Low Brov 18 * 64 / 127, about 9.07,
// and High Frequency 2000 + 14000 * 64 / 127, about 9055. The valid parameter indexes are 0 to 16,
// so an armed 17 matches none. The stored numbers 263 and -249 both have 7 as their low byte and
// still must not react to controller 7.
const TMidiCase kCases[] = {
    {"unassigned controller", -1, {}, 0xB0, 7, 100, -1, {}, {}},
    {"learn and drive in one step",
     M::kHighFrequency,
     {},
     0xB0,
     74,
     127,
     -1,
     {{M::kHighFrequency, 74}},
     {{M::kHighFrequency, 16000}}},
    {"Volume learns like the others",
     M::kVolume,
     {},
     0xB3,
     20,
     0,
     -1,
     {{M::kVolume, 20}},
     {{M::kVolume, -18}}},
    {"the channel is not looked at",
     -1,
     {{M::kLowBrov, 9}},
     0xBF,
     9,
     127,
     -1,
     {},
     {{M::kLowBrov, 18}}},
    {"note-on is ignored while armed",
     M::kBandwidth,
     {{M::kHighFrequency, 74}},
     0x90,
     74,
     100,
     M::kBandwidth,
     {},
     {}},
    {"shared controllers all follow",
     M::kLowBrov,
     {{M::kHighFrequency, 74}},
     0xB0,
     74,
     64,
     -1,
     {{M::kLowBrov, 74}},
     {{M::kLowBrov, 18 * 64 / 127.0f}, {M::kHighFrequency, 2000 + 14000 * 64 / 127.0f}}},
    {"several parameters on one controller",
     -1,
     {{M::kMidPull, 1}, {M::kHighMidBrov, 1}},
     0xB2,
     1,
     127,
     -1,
     {},
     {{M::kMidPull, 18}, {M::kHighMidBrov, 18}}},
    {"an armed index beyond the parameters stays", 17, {}, 0xB0, 5, 127, 17, {}, {}},
    // Data bytes have their top bit clear; a message with one set is broken.
    {"controller byte with the top bit set",
     M::kBandwidth,
     {{M::kLowBrov, 74}},
     0xB0,
     0x80 | 74,
     127,
     M::kBandwidth,
     {},
     {}},
    {"value byte with the top bit set", -1, {{M::kLowBrov, 74}}, 0xB0, 74, 0xFF, -1, {}, {}},
    // Only a stored number equal to the controller matches; its lower 8 bits are not enough.
    {"no controller is -1", -1, {}, 0xB0, 127, 127, -1, {}, {}},
    {"a stored number above 127",
     -1,
     {{M::kLowBrov, 256 + 7}, {M::kLowPull, -256 + 7}},
     0xB0,
     7,
     127,
     -1,
     {},
     {}},
};

TEST(BrovaneMidi, ControlChanges) {
  for (const TMidiCase& c : kCases) {
    SCOPED_TRACE(c.name);
    brovane_testing::ResetControllerMap();
    // A new effect for each case, so nothing learned or changed carries over to the next.
    TBrovaneEffect effect;
    effect.Open();
    TBrovaneDataModule& module = effect.Module();
    for (const auto& [parameter, controller] : c.assigned)
      module.ParameterProperties().Items(parameter).CC = controller;
    module.SetCcLearnIndex(c.armed);
    // Taken after the case has been set up and before the message, so both lists describe the
    // state it meets.
    std::vector<float> before;
    std::vector<std::int32_t> controllers;
    for (std::int32_t i = 0; i < 17; ++i) {
      before.push_back(module.GetParameter(i));
      controllers.push_back(module.ParameterProperties().Items(i).CC);
    }
    // Overlays the learned controllers on the snapshot, which turns it into the full list expected
    // afterwards.
    for (const auto& [parameter, controller] : c.learned) controllers[parameter] = controller;

    effect.SendMidi(c.status, c.data1, c.data2);

    EXPECT_EQ(module.CcLearnIndex(), c.armedAfter);
    for (std::int32_t i = 0; i < 17; ++i) {
      EXPECT_EQ(module.ParameterProperties().Items(i).CC, controllers[i]) << i;
      // Looks for an expected change of parameter i; without one the value has to be exactly what
      // it was.
      const auto changed = std::find_if(c.changed.begin(), c.changed.end(),
                                        [i](const auto& entry) { return entry.first == i; });
      // The tolerance grows with the value: about 0.0002 at 18 and 0.16 at 16000.
      if (changed == c.changed.end())
        EXPECT_EQ(module.GetParameter(i), before[i]) << i;
      else
        EXPECT_NEAR(module.GetParameter(i), changed->second,
                    1e-5 * (1 + std::fabs(changed->second)))
            << i;
    }
  }
}

// The change reaches the filters and, for an automatable parameter, the host.
TEST(BrovaneMidi, ADrivenParameterRetunesAndIsReportedToTheHost) {
  brovane_testing::ResetControllerMap();
  TBrovaneEffect effect;
  effect.Open();
  // Arming is enough: the message that teaches the controller also sets the value. 127 is the top
  // of the range, hence 16000 Hz in the filters.
  effect.Module().SetCcLearnIndex(M::kHighFrequency);
  effect.SendMidi(0xB0, 74, 127);
  for (const TChannelFilterChain& chain : effect.Module().FilterChains())
    EXPECT_EQ(chain.Filters[TChannelFilterChain::kHighBoost]->Frequency(), 16000.0f);
  const auto automated = effect.Host.RequestsOf(audioMasterAutomate);
  // Exactly one report is expected, and the test stops here if there is none, before the first
  // element is read.
  ASSERT_EQ(automated.size(), 1u);
  EXPECT_EQ(automated[0].index, M::kHighFrequency);
  // The host is told the normalised value, 1.0, not the 16000 Hz.
  EXPECT_EQ(automated[0].opt, 1.0f);

  effect.Host.Clear();
  // Learning ended with the first message, so it has to be armed again. Controller 20 keeps High
  // Frequency, which now follows 74, out of this part.
  effect.Module().SetCcLearnIndex(M::kVolume);
  effect.SendMidi(0xB0, 20, 127);
  EXPECT_EQ(effect.Module().GetParameter(M::kVolume), 18.0f);
  // Volume cannot be automated, so it changes without a report.
  EXPECT_EQ(effect.Host.CountOf(audioMasterAutomate), 0);
}

} // namespace
