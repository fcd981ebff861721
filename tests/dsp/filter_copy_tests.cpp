/*
 * Checks which fields each way of copying a filter takes from its source and which it leaves
 * alone. Two filters that differ in kind, settings and history are captured field by field, and a
 * bit mask then says whether each field must match the source or the earlier capture. The
 * coefficient targets stand outside the mask: copying from a source leaves them as they were. The
 * remaining tests cover the calls that do compute targets: CalculateCoefficients, a copy given no
 * source, and CreateCopy.
 */
#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace filter_testing;

// What a copy may take over, one bit each.
enum TField : unsigned {
  fFrequency = 1 << 0,
  fGain = 1 << 1,
  fBandwidth = 1 << 2,
  fSampleRate = 1 << 3, // with its reciprocal
  fAngle = 1 << 4,      // W0 and its sine
  fAlpha = 1 << 5,
  fGainFactor = 1 << 6,
  fCoefficients = 1 << 7,
  fState = 1 << 8,
  fIdentity = 1 << 9, // kind and name
};

// Holds values rather than references, so a capture taken before a copy keeps the old contents.
struct TFilterFields {
  float frequency, gain, bandwidth, sampleRate;
  double sampleRateReciprocal, w0, sinW0, alpha, gainFactor;
  TCoefficients coefficients, targets;
  std::array<double, 2> state;
  TFilterKind kind;
  std::string name;
};

// The members are filled by position, so the getters must stay in the order of the struct; two
// swapped floats would still compile.
TFilterFields FieldsOf(const TIIRFilter& f) {
  return {f.Frequency(),
          f.Gain(),
          f.Bandwidth(),
          f.SampleRate(),
          f.SampleRateReciprocal(),
          f.W0(),
          f.SinW0(),
          f.Alpha(),
          f.GainFactor(),
          f.Coefficients(),
          f.TargetCoefficients(),
          f.State(),
          f.Kind(),
          f.FilterName()};
}

// Each field equals the source's where the copy takes it over and is unchanged elsewhere.
void ExpectCopied(const TFilterFields& after, const TFilterFields& source,
                  const TFilterFields& before, unsigned copied) {
  // For CopyGainFrom, for example, fGain is set and picks the source, while fFrequency is not and
  // picks the destination's own earlier value.
  const auto pick = [&](TField field) -> const TFilterFields& {
    return copied & field ? source : before;
  };
  EXPECT_EQ(after.frequency, pick(fFrequency).frequency);
  EXPECT_EQ(after.gain, pick(fGain).gain);
  EXPECT_EQ(after.bandwidth, pick(fBandwidth).bandwidth);
  EXPECT_EQ(after.sampleRate, pick(fSampleRate).sampleRate);
  EXPECT_EQ(after.sampleRateReciprocal, pick(fSampleRate).sampleRateReciprocal);
  EXPECT_EQ(after.w0, pick(fAngle).w0);
  EXPECT_EQ(after.sinW0, pick(fAngle).sinW0);
  EXPECT_EQ(after.alpha, pick(fAlpha).alpha);
  EXPECT_EQ(after.gainFactor, pick(fGainFactor).gainFactor);
  EXPECT_EQ(after.coefficients, pick(fCoefficients).coefficients);
  EXPECT_EQ(after.state, pick(fState).state);
  EXPECT_EQ(after.kind, pick(fIdentity).kind);
  EXPECT_EQ(after.name, pick(fIdentity).name);
  // Compared with the earlier capture whatever the mask says: no copy from a source may move the
  // targets.
  EXPECT_EQ(after.targets, before.targets);
}

// A filter that has run, so that its coefficients and state are not zero.
std::unique_ptr<TIIRFilter> Running(TFilterFactory make, float sampleRate, float frequency,
                                    float gain, float bandwidth) {
  auto filter = Configured(make, sampleRate, frequency, gain, bandwidth);
  SettleCoefficients(*filter);
  // The five unit inputs leave something in the state; with a zero state, a copy that takes it
  // over would look the same as one that clears it.
  for (int i = 0; i < 5; ++i) filter->ProcessSampleGliding(1);
  return filter;
}

// A copy of one setting also brings the values derived from it: the frequency comes with the angle
// and alpha, the gain with the gain factor, the bandwidth with alpha. All of them take the
// coefficients in use, but only CopyFrom takes the state.
TEST(FilterCopies, EachCopyTakesOverItsOwnFields) {
  using TCopy = void (TIIRFilter::*)(const TIIRFilter*);
  const struct {
    const char* name;
    TCopy copy;
    unsigned copied;
  } cases[] = {
      {"CopyFrom", &TIIRFilter::CopyFrom,
       fFrequency | fGain | fBandwidth | fSampleRate | fState | fCoefficients | fAngle | fAlpha |
           fGainFactor},
      {"CopyFrequencyFrom", &TIIRFilter::CopyFrequencyFrom,
       fFrequency | fCoefficients | fAngle | fAlpha},
      {"CopyGainFrom", &TIIRFilter::CopyGainFrom, fGain | fCoefficients | fGainFactor},
      {"CopyBandwidthFrom", &TIIRFilter::CopyBandwidthFrom, fBandwidth | fCoefficients | fAlpha},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The two filters differ in kind and in every setting, so a field wrongly taken or wrongly
    // left shows. They are built anew for each case because the copy changes the destination.
    const auto source = Running(Make<TLowShelfFilter>, 48000, 2000, -6, 2);
    const auto destination = Running(Make<TPeakFilter>, 44100, 500, 6, 0.5f);
    const TFilterFields before = FieldsOf(*destination);
    ((*destination).*c.copy)(source.get());
    ExpectCopied(FieldsOf(*destination), FieldsOf(*source), before, c.copied);
  }
}

TEST(FilterCopies, AssignTakesTheIdentityAndClearsTheState) {
  const auto source = Running(Make<TLowShelfFilter>, 48000, 2000, -6, 2);
  const auto destination = Running(Make<TPeakFilter>, 44100, 500, 6, 0.5f);
  TFilterFields before = FieldsOf(*destination);
  destination->Assign(source.get());
  // The state is not in the mask below, so it is compared with this capture; zeroing it here makes
  // the test expect a cleared state.
  before.state = {0, 0};
  ExpectCopied(FieldsOf(*destination), FieldsOf(*source), before,
               fFrequency | fGain | fBandwidth | fSampleRate | fIdentity | fCoefficients |
                   fGainFactor | fAngle | fAlpha);
}

// Assign takes over the name but cannot change the class of the object: the result calls itself
// "LowShelf" and still computes peak coefficients from the settings it took.
TEST(FilterCopies, AssignKeepsTheDestinationsFormula) {
  const auto source = Configured(Make<TLowShelfFilter>, 48000, 2000, -6, 2);
  TPeakFilter destination;
  destination.Assign(source.get());
  // Needed because Assign from a source leaves the targets alone.
  destination.CalculateCoefficients();
  const auto peak = Configured(Make<TPeakFilter>, 48000, 2000, -6, 2);
  EXPECT_EQ(destination.TargetCoefficients(), peak->TargetCoefficients());
  EXPECT_EQ(destination.FilterName(), "LowShelf");
}

TEST(FilterCopies, WithoutASourceTheTargetsFollowTheOwnSettings) {
  using TCopy = void (TIIRFilter::*)(const TIIRFilter*);
  const TCopy copies[] = {&TIIRFilter::CopyFrom, &TIIRFilter::CopyFrequencyFrom,
                          &TIIRFilter::CopyGainFrom, &TIIRFilter::CopyBandwidthFrom,
                          &TIIRFilter::Assign};
  for (const TCopy copy : copies) {
    const auto source = Running(Make<TMarvexHSFilter>, 48000, 9000, -6, 1.2f);
    TMarvexHSFilter destination;
    // Brings the source's settings but not its targets, which leaves the two out of step. The
    // assertion that follows confirms this, as otherwise the final comparison could pass without
    // the null call doing anything.
    destination.CopyFrom(source.get());
    ASSERT_NE(destination.TargetCoefficients(), source->TargetCoefficients());
    (destination.*copy)(nullptr);
    EXPECT_EQ(destination.TargetCoefficients(), source->TargetCoefficients());
  }
}

TEST(FilterCopies, AssignWithoutASourceClearsTheState) {
  const auto filter = Running(Make<TPeakFilter>, 44100, 500, 6, 0.5f);
  filter->Assign(nullptr);
  EXPECT_EQ(filter->State(), (std::array<double, 2>{0, 0}));
}

// Unlike a plain copy, CreateCopy leaves the targets already computed: they match the source's
// with no call to CalculateCoefficients, since both are of the same kind and have the same
// settings.
TEST(FilterCopies, CreateCopyComputesTargetsWithItsOwnFormula) {
  const auto source = Running(Make<TMarvexPeakFilter>, 48000, 700, 9, 1.5f);
  const auto copy = CreateCopy<TMarvexPeakFilter>(5, source.get());
  EXPECT_EQ(copy->Tag(), 5);
  EXPECT_EQ(copy->Frequency(), 700);
  EXPECT_EQ(copy->State(), source->State());
  EXPECT_EQ(copy->TargetCoefficients(), source->TargetCoefficients());

  // Without a source the filter keeps its defaults and still gets computed targets, the first of
  // them 1 within float rounding.
  const auto fresh = CreateCopy<TMarvexPeakFilter>(6, nullptr);
  EXPECT_EQ(fresh->Frequency(), 1000);
  EXPECT_FLOAT_EQ(fresh->TargetCoefficients()[0], 1);
}

} // namespace
