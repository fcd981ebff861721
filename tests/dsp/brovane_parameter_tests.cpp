// The parameter handlers: which filters each parameter retunes on every chain, the phase
// switch's gain target, the two display texts, and the editor that the handlers repaint.

#include "brovane_fixtures.h"

#include "dsp/BrovaneDMEditor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

using brovane_testing::TBrovaneEffect;
using C = TChannelFilterChain;
using M = TBrovaneDataModule;

// Equality is member by member and exact, so any change in a setting or a target shows up when two
// snapshots are compared.
struct TFilterSettings {
  float frequency, gain, bandwidth;
  TCoefficients targets;
  bool operator==(const TFilterSettings&) const = default;
};

// Takes the coefficient targets rather than the coefficients in use, so a retune is visible at
// once, without a block having to be processed first.
TFilterSettings SettingsOf(const TIIRFilter& filter) {
  return {filter.Frequency(), filter.Gain(), filter.Bandwidth(), filter.TargetCoefficients()};
}

enum class TField { Frequency, Gain, Bandwidth };

// One setting that a parameter must move, with the exact value it must end at.
struct TExpectedChange {
  std::size_t filter;
  TField field;
  float value;
};

float FieldOf(const TIIRFilter& filter, TField field) {
  switch (field) {
  case TField::Frequency:
    return filter.Frequency();
  case TField::Gain:
    return filter.Gain();
  case TField::Bandwidth:
    return filter.Bandwidth();
  }
  // Only a value outside the enumeration gets here. NaN equals nothing, so the comparison in the
  // test would fail instead of passing by luck.
  return NAN;
}

struct TParameterCase {
  std::int32_t parameter;
  float value; // real units
  // Filters not listed here must stay as they were; an empty list means no filter may change.
  std::vector<TExpectedChange> changes;
  // Empty when the parameter leaves the chains' gain target at 1.
  std::optional<float> gainTarget;
};

class BrovaneParameters : public ::testing::Test {
protected:
  BrovaneParameters() { effect.Open(); }

  // Indexed by chain, then by filter, with the same filter numbers as C::kLowBoost and its
  // siblings. The entries are copies, so a later SetParameter does not alter a snapshot already
  // taken.
  std::vector<std::vector<TFilterSettings>> Snapshot() {
    std::vector<std::vector<TFilterSettings>> chains;
    for (const C& chain : module.FilterChains()) {
      chains.emplace_back();
      for (const auto& filter : chain.Filters) chains.back().push_back(SettingsOf(*filter));
    }
    return chains;
  }

  // Construction follows the order of declaration: resetMap comes before the effect, and module is
  // bound last because its initializer calls into effect.
  brovane_testing::TResetControllerMap resetMap;
  TBrovaneEffect effect;
  TBrovaneDataModule& module = effect.Module();
};

// Takes a snapshot on either side of one SetParameter call and compares every filter of both
// chains, so a handler that touches a filter it should not, or skips the second chain, fails.
TEST_F(BrovaneParameters, EachParameterRetunesItsFiltersOnEveryChainAndNothingElse) {
  // The pull parameters are given as positive amounts and arrive as negative gains: kLowPull at 6
  // sets the low cut to -6. Quality and volume expect no change to filters or gain target.
  const TParameterCase cases[] = {
      {M::kLowFrequency,
       50,
       {{C::kLowBoost, TField::Frequency, 50}, {C::kLowCut, TField::Frequency, 50}},
       {}},
      {M::kLowBrov, 6, {{C::kLowBoost, TField::Gain, 6}}, {}},
      {M::kLowPull, 6, {{C::kLowCut, TField::Gain, -6}}, {}},
      {M::kHighFrequency, 8000, {{C::kHighBoost, TField::Frequency, 8000}}, {}},
      {M::kHighBrov, 6, {{C::kHighBoost, TField::Gain, 6}}, {}},
      {M::kBandwidth, 10, {{C::kHighBoost, TField::Bandwidth, 0.65f}}, {}},
      {M::kAttenuationFrequency, 10000, {{C::kHighCut, TField::Frequency, 10000}}, {}},
      {M::kAttenuationPull, 6, {{C::kHighCut, TField::Gain, -6}}, {}},
      {M::kLowMidFrequency, 800, {{C::kLowMidBoost, TField::Frequency, 800}}, {}},
      {M::kLowMidBrov, 6, {{C::kLowMidBoost, TField::Gain, 6}}, {}},
      {M::kMidFrequency, 3000, {{C::kMidCut, TField::Frequency, 3000}}, {}},
      {M::kMidPull, 6, {{C::kMidCut, TField::Gain, -6}}, {}},
      {M::kHighMidFrequency, 4000, {{C::kHighMidBoost, TField::Frequency, 4000}}, {}},
      {M::kHighMidBrov, 6, {{C::kHighMidBoost, TField::Gain, 6}}, {}},
      {M::kPhaseSwitch, 1, {}, -1.0f},
      {M::kQuality, 5, {}, {}},
      {M::kVolume, 6, {}, {}},
  };
  ASSERT_EQ(module.FilterChains().size(), 2u);
  for (const TParameterCase& c : cases) {
    SCOPED_TRACE(c.parameter);
    // Without the reload one case would leak into the next: the -1 gain target left by the phase
    // switch would still stand when the quality case expects 1.
    module.LoadFactoryBank(); // program 0 as the bank has it
    const auto before = Snapshot();
    module.SetParameter(c.parameter, c.value);
    const auto after = Snapshot();
    for (std::size_t i = 0; i < after.size(); ++i) {
      const C& chain = module.FilterChains()[i];
      for (std::size_t k = 0; k < C::kFilterCount; ++k) {
        const auto change = std::find_if(c.changes.begin(), c.changes.end(),
                                         [k](const TExpectedChange& e) { return e.filter == k; });
        if (change == c.changes.end()) {
          EXPECT_EQ(after[i][k], before[i][k]) << "chain " << i << " filter " << k;
        } else {
          EXPECT_EQ(FieldOf(*chain.Filters[k], change->field), change->value) << "chain " << i;
          // The setting alone is not enough; its coefficient targets must have been recomputed
          // too. A case value therefore has to differ from what program 0 already holds, or this
          // fails.
          EXPECT_NE(after[i][k].targets, before[i][k].targets) << "chain " << i;
        }
      }
      EXPECT_EQ(chain.GainTarget.load(), c.gainTarget.value_or(1.0f)) << "chain " << i;
    }
  }
}

// The three points lie on 1.15 - value / 20: a value of 5 gives 1.15 - 0.25 = 0.9, and the full 10
// gives 0.65.
TEST_F(BrovaneParameters, BandwidthMapsInverselyOntoTheBoostingHighShelf) {
  const struct { float value, octaves; } cases[] = {{0, 1.15f}, {5, 0.9f}, {10, 0.65f}};
  for (const auto& c : cases) {
    module.SetParameter(M::kBandwidth, c.value);
    for (const C& chain : module.FilterChains())
      EXPECT_EQ(chain.Filters[C::kHighBoost]->Bandwidth(), c.octaves) << c.value;
  }
}

TEST_F(BrovaneParameters, PhaseSwitchSetsTheGainTargetOfEveryChain) {
  const struct { float value, target; } cases[] = {{1, -1}, {0, 1}, {0.5f, 0}, {0.25f, 0.5f}};
  for (const auto& c : cases) {
    module.SetParameter(M::kPhaseSwitch, c.value);
    for (const C& chain : module.FilterChains())
      EXPECT_EQ(chain.GainTarget.load(), c.target) << c.value;
  }
}

// Unlike the gain target, the phase text has only two states. nextafter yields the smallest float
// above 0.5, which pins the boundary: 0.5 itself still reads "normal".
TEST_F(BrovaneParameters, DisplayTexts) {
  const struct {
    std::int32_t parameter;
    float value;
    const char* text;
  } cases[] = {
      {M::kPhaseSwitch, 0, "normal"},
      {M::kPhaseSwitch, 0.5f, "normal"},
      {M::kPhaseSwitch, std::nextafter(0.5f, 1.0f), "invert"},
      {M::kPhaseSwitch, 1, "invert"},
      {M::kQuality, 0, "Normal"},
      {M::kQuality, 2.5f, "Normal"},
      {M::kQuality, 10, "Normal"},
  };
  for (const auto& c : cases) {
    module.SetParameter(c.parameter, c.value);
    EXPECT_EQ(effect.ParameterDisplay(c.parameter), c.text) << c.parameter << " " << c.value;
  }
}

// An editor form that counts what the effect asks of it.
class TFakeEditor : public vcl::TCustomForm, public TBrovaneEditorView {
public:
  explicit TFakeEditor(TBrovaneDataModule& module) : vcl::TCustomForm(nullptr), Module(module) {}
  void InvalidateBackground() override { ++Invalidations; }
  // Stores the name as it is at the moment of the call, so the list shows whether the new program
  // was already current when the effect asked for it.
  void ShowProgramNameOnLcd() override { NamesShown.push_back(Module.GetCurrentProgramName()); }

  TBrovaneDataModule& Module;
  int Invalidations = 0;
  std::vector<std::string> NamesShown;
};

// Has the signature the factory registration expects, which is why it returns the base form
// pointer and OpenEditor casts back.
vcl::TCustomForm* CreateFakeEditor(TBrovaneDataModule& module) {
  return vcl::Create<TFakeEditor>(module);
}

class BrovaneEditor : public BrovaneParameters {
protected:
  // The registration outlives the fixture, so it is withdrawn here; otherwise a later test that
  // relies on no editor being registered would get this one.
  ~BrovaneEditor() override { RegisterBrovaneEditorFactory(nullptr); }

  // Registers the factory first, since VSTModuleEditOpen obtains the form through it. The module
  // then takes ownership, and the pointer returned is only borrowed: it must not be deleted by the
  // test.
  TFakeEditor* OpenEditor() {
    RegisterBrovaneEditorFactory(&CreateFakeEditor);
    vcl::TCustomForm* form = nullptr;
    module.VSTModuleEditOpen(&module, form);
    auto* editor = dynamic_cast<TFakeEditor*>(form);
    module.SetEditorForm(vcl::TOwnedPtr<vcl::TCustomForm>(form));
    return editor;
  }
};

// The handlers must also work with no form to repaint: the gain still reaches the low boost of
// every chain.
TEST_F(BrovaneEditor, WithoutARegisteredEditorNoFormIsHandedBack) {
  vcl::TCustomForm* form = nullptr;
  module.VSTModuleEditOpen(&module, form);
  EXPECT_EQ(form, nullptr);
  module.SetParameter(M::kLowBrov, 3);
  for (const C& chain : module.FilterChains()) EXPECT_EQ(chain.Filters[C::kLowBoost]->Gain(), 3);
}

TEST_F(BrovaneEditor, TheRegisteredEditorShowsThisModule) {
  TFakeEditor* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(&editor->Module, &module);
  EXPECT_EQ(module.EditorForm(), editor);
}

// Counts accumulate through the test: the pull and the phase switch repaint once each, while
// quality and volume add nothing. The whole list of names is compared, so showing the name twice
// for one program change would fail as well.
TEST_F(BrovaneEditor, ChangesRepaintTheEditorAndProgramChangesShowTheName) {
  TFakeEditor* editor = OpenEditor();
  module.SetParameter(M::kLowPull, 4);
  module.SetParameter(M::kPhaseSwitch, 1);
  EXPECT_EQ(editor->Invalidations, 2);
  module.SetParameter(M::kQuality, 4);
  module.SetParameter(M::kVolume, 4);
  EXPECT_EQ(editor->Invalidations, 2);
  effect.Dispatch(effSetProgram, 0, 9);
  EXPECT_EQ(editor->NamesShown, std::vector<std::string>{"Mix: The 60's"});
  // Selecting a program applies its values through the handlers of parameters 0 to 14.
  EXPECT_EQ(editor->Invalidations, 2 + 15);
}

} // namespace
