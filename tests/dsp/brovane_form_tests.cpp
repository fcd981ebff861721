// The effect as its form description configures it, before it is opened.

#include "brovane_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using brovane_testing::TBrovaneEffect;

// Each test gets a new effect that has not been sent effOpen, so the expectations describe the
// state straight after construction.
class BrovaneForm : public ::testing::Test {
protected:
  // Members are constructed in the order they are declared: the map is emptied first, then the
  // effect is built, and the reference is bound last because it needs the finished effect.
  // Reordering them would break that.
  brovane_testing::TResetControllerMap resetMap;
  TBrovaneEffect effect;
  TBrovaneDataModule& module = effect.Module();
};

TEST_F(BrovaneForm, ModuleProperties) {
  // The set is compared as a whole, so a flag too many fails the test just as a missing one does.
  TEffFlags flags;
  flags.Include(TEffFlag::effFlagsHasEditor);
  flags.Include(TEffFlag::effFlagsCanMono);
  flags.Include(TEffFlag::effFlagsCanReplacing);
  EXPECT_EQ(module.GetFlags(), flags);
  EXPECT_EQ(module.Version, "1.0");
  EXPECT_EQ(module.EffectName(), "Brovane");
  EXPECT_EQ(module.ProductName, "Brovane");
  EXPECT_EQ(module.VendorName, "Murkwell Tibbolo");
  EXPECT_EQ(effect.Effect()->version, 0x10000);
  EXPECT_EQ(module.PlugCategory, TVstPluginCategory::cgEffect);
  EXPECT_EQ(module.TailSize, 0);
  // Built up the same way as the flags: an additional capability is as much a failure as a lost
  // one.
  TVstCanDos canDos;
  for (const TVstCanDo c :
       {TVstCanDo::plugAsChannelInsert, TVstCanDo::plugAsSend, TVstCanDo::_1in1out,
        TVstCanDo::_1in2out, TVstCanDo::_2in1out, TVstCanDo::_2in2out})
    canDos.Include(c);
  EXPECT_EQ(module.CanDos, canDos);
  EXPECT_EQ(module.SampleRate(), 44100.0f);
  EXPECT_EQ(module.CurrentProgram(), 0);
  EXPECT_FALSE(module.KeysRequired());
  EXPECT_EQ(module.GetUniqueID(), "Brov");
  // The record carries the same four characters as the module's text ID, packed into one integer.
  // Both forms are checked because the host sees only the packed one.
  EXPECT_EQ(effect.Effect()->uniqueID, PackFourChars('B', 'r', 'o', 'v'));
  EXPECT_EQ(module.ShellPlugins().Count(), 0);
  EXPECT_EQ(module.numInputs(), 2);
  EXPECT_EQ(module.numOutputs(), 2);
  EXPECT_EQ(module.numParams(), 17);
  EXPECT_EQ(module.numPrograms(), 45);
  // The chains appear when the effect is opened. Before that there are none, and code that runs
  // this early has to cope with an empty list.
  EXPECT_TRUE(module.FilterChains().empty());
  // -1 means that no parameter is waiting to learn a controller.
  EXPECT_EQ(module.CcLearnIndex(), -1);
}

// Pins both sides of the wiring: the handlers that have to be assigned and, at the end, the ones
// that have to stay empty. Assigning one of the latter needs a change here as well.
TEST_F(BrovaneForm, EventWiring) {
  EXPECT_TRUE(module.OnCreate);
  EXPECT_TRUE(module.OnDestroy);
  EXPECT_TRUE(module.OnOpen);
  EXPECT_TRUE(module.OnClose);
  EXPECT_TRUE(module.OnEditOpen);
  EXPECT_TRUE(module.OnSampleRateChange);
  EXPECT_TRUE(module.OnProcess());
  EXPECT_TRUE(module.OnProcessReplacing());
  EXPECT_TRUE(module.OnProcessDoubleReplacing());
  EXPECT_TRUE(module.OnProcessMidi);
  EXPECT_TRUE(module.OnAfterProgramChange);
  EXPECT_FALSE(module.OnParameterChange);
  EXPECT_FALSE(module.OnBlockSizeChange);
  EXPECT_FALSE(module.OnBeforeProgramChange);
  EXPECT_FALSE(module.OnInitialize);
}

// The order matters as much as the spelling, since a program is selected by its index. Other tests
// rely on it: 7 is "Mix: Brovane Radio", 13 is "Drums: Monster Kick" and 42 is "Special: Quasar
// Thimble".
TEST_F(BrovaneForm, ProgramNamesOfTheDescription) {
  const char* const names[] = {"Default",
                               "Mix: Just Colour",
                               "Mix: Slightly Brighter",
                               "Mix: Gross Smile",
                               "Mix: Subtle Smile",
                               "Mix: Not so Subtle Smile",
                               "Mix: Little Heaven",
                               "Mix: Brovane Radio",
                               "Mix: Smooth Lowcut",
                               "Mix: The 60's",
                               "Mix: The 70's",
                               "Mix: The 80's",
                               "Mix: The 90's",
                               "Drums: Monster Kick",
                               "Drums: Snare",
                               "Drums: HiHat",
                               "Drums: Tom",
                               "Drums: Cymbals",
                               "Bass: Light",
                               "Bass: Jungle Bass",
                               "Bass: Out of the Way",
                               "Bass: 60Hz Bump",
                               "Bass: 80Hz Bump",
                               "Bass: 100Hz Bump",
                               "Guitar: Electric A",
                               "Guitar: Electric B",
                               "Voice: Phone",
                               "Voice: Post",
                               "Voice: Pre",
                               "Voice: Air",
                               "Voice: Body",
                               "Voice: Character",
                               "Voice: Presence",
                               "DJ: Hi Kill",
                               "DJ: Lo Kill",
                               "Special: Vesper Murkwell",
                               "Special: Fennel Tibbolo",
                               "Special: Nimbus Heartburn",
                               "Special: Pasta",
                               "Special: Pizza Pommes",
                               "Special: Next Door",
                               "Special: Meatball+Confetti",
                               "Special: Quasar Thimble",
                               "Special: Pebble Drizzle",
                               "Special: good sound plsssss"};
  // Stops the test when the count is wrong, because the loop below indexes both the programs and
  // the 45 names.
  ASSERT_EQ(module.Programs().Count(), 45);
  for (int p = 0; p < 45; ++p) {
    EXPECT_EQ(module.Programs().Items(p).DisplayName(), names[p]) << p;
    // Every program has to hold one value for each of the 17 parameters.
    EXPECT_EQ(module.Programs().Items(p).ParameterValues.size(), 17u) << p;
  }
}

// One expected parameter. The fields follow the order of the initialisers in kParameters, so a new
// field has to go into the same place in every row.
struct TParameterRow {
  const char* name;
  float min, max;
  TCurveType curve;
  float curveFactor;
  const char* units;
  const char* shortLabel;
  bool automated;
  float stepFloat, smallStepFloat, largeStepFloat;
  std::int32_t minInteger, maxInteger, stepInteger, largeStepInteger;
  bool changeHandler, displayHandler;
};

constexpr auto kLin = TCurveType::ctLinear;
// The row number is the parameter's index. Only the first row is logarithmic, yet the curve factor
// is checked for the linear rows too. Phase Switch has a float range of 0 to 1 but an integer
// range of 0 to 0. Quality and Volume cannot be automated and have no change handler, and only
// Phase Switch and Quality format their own display text.
constexpr TParameterRow kParameters[] = {
    {"Low Frequency", 20, 100, TCurveType::ctLogarithmic, 5, "Hz", "LowFrq", true, 1, 1, 10, 20,
     100, 1, 10, true, false},
    {"Low Brov", 0, 18, kLin, 1, "", "LowBrov", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"Low Pull", 0, 18, kLin, 1, "", "LowPull", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"High Frequency", 2000, 16000, kLin, 8, "Hz", "HiFrq", true, 10, 1, 10, 2000, 16000, 1, 10,
     true, false},
    {"High Brov", 0, 18, kLin, 1, "", "HiBrov", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"Bandwidth", 0, 10, kLin, 1, "", "B/W", true, 1, 1, 1, 0, 10, 1, 1, true, false},
    {"Attenuation Frequency", 5000, 20000, kLin, 4, "Hz", "SelFreq", true, 10, 1, 10, 5000, 20000,
     1, 10, true, false},
    {"Attenuation Pull", 0, 18, kLin, 1, "", "HiPull", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"LowMid Frequency", 200, 1000, kLin, 1100, "Hz", "LMidFrq", true, 10, 1, 10, 200, 1000, 1, 10,
     true, false},
    {"LowMid Brov", 0, 18, kLin, 1, "", "LMidBrv", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"Mid Frequency", 200, 7000, kLin, 1100, "Hz", "MidFrq", true, 10, 1, 10, 200, 7000, 1, 10,
     true, false},
    {"Mid Pull", 0, 18, kLin, 1, "", "MidPull", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"HighMid Frequency", 1500, 5000, kLin, 1100, "Hz", "HMidFrq", true, 10, 1, 10, 1500, 5000, 1,
     10, true, false},
    {"HighMid Brov", 0, 18, kLin, 1, "", "HMidBrv", true, 1, 1, 2, 0, 18, 1, 2, true, false},
    {"Phase Switch", 0, 1, kLin, 1, "", "PhaseSw", true, 0, 0, 0, 0, 0, 0, 0, true, true},
    {"Quality", 0, 10, kLin, 1, "", "", false, 0, 0, 0, 0, 10, 0, 0, false, true},
    {"Volume", -18, 18, kLin, 1, "dB", "Vol", false, 1, 1, 3, -18, 18, 1, 3, false, false},
};

TEST_F(BrovaneForm, EveryColumnOfTheParameters) {
  // Guards the loop: with fewer items Items(i) would be asked for an index that does not exist,
  // and with more the extra ones would go unchecked.
  ASSERT_EQ(module.ParameterProperties().Count(), 17);
  for (int i = 0; i < 17; ++i) {
    const TParameterRow& row = kParameters[i];
    const TCustomVstParameterProperty& item = module.ParameterProperties().Items(i);
    // Adds the parameter's name to any failure below, which would otherwise show only the two
    // values.
    SCOPED_TRACE(row.name);
    EXPECT_EQ(item.DisplayName(), row.name);
    // The float columns are compared exactly. That works because they are stored settings and not
    // results of a calculation.
    EXPECT_EQ(item.Min, row.min);
    EXPECT_EQ(item.Max, row.max);
    EXPECT_EQ(item.Curve, row.curve);
    EXPECT_EQ(item.CurveFactor, row.curveFactor);
    EXPECT_EQ(item.Units(), row.units);
    EXPECT_EQ(item.ShortLabel(), row.shortLabel);
    EXPECT_EQ(item.CanBeAutomated, row.automated);
    EXPECT_EQ(item.StepFloat, row.stepFloat);
    EXPECT_EQ(item.SmallStepFloat, row.smallStepFloat);
    EXPECT_EQ(item.LargeStepFloat, row.largeStepFloat);
    EXPECT_EQ(item.MinInteger, row.minInteger);
    EXPECT_EQ(item.MaxInteger, row.maxInteger);
    EXPECT_EQ(item.StepInteger, row.stepInteger);
    EXPECT_EQ(item.LargeStepInteger, row.largeStepInteger);
    // A handler cannot be compared with another one, so only whether it is assigned is checked.
    EXPECT_EQ(static_cast<bool>(item.OnParameterChange), row.changeHandler);
    EXPECT_EQ(static_cast<bool>(item.OnCustomParameterDisplay), row.displayHandler);
    // From here on the expectations are the same for all parameters and therefore have no column
    // in the table.
    EXPECT_FALSE(item.OnCustomParameterLabel);
    EXPECT_EQ(item.SmoothingFactor, 1.0f);
    EXPECT_FALSE(item.ReportVST2Properties);
    EXPECT_TRUE(item.Flags.Empty());
    // -1 is the value for no controller, which is what an empty controller map has to leave.
    EXPECT_EQ(item.CC, -1);
    // Compares addresses: the item must refer to this very module, not to an equal one.
    EXPECT_EQ(&item.VSTModule(), &module);
  }
}

// The host reads names and labels through the effect record.
TEST_F(BrovaneForm, NamesAndLabelsThroughTheEffectRecord) {
  // The buffers are made anew for each parameter, so a text left from the previous index cannot
  // satisfy the check.
  for (int i = 0; i < 17; ++i) {
    char name[64] = {};
    char label[64] = {};
    effect.Dispatch(effGetParamName, i, 0, name);
    effect.Dispatch(effGetParamLabel, i, 0, label);
    // Compares characters; a plain EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(name, kParameters[i].name);
    EXPECT_STREQ(label, kParameters[i].units);
  }
}

} // namespace
