/*
 * Follows a parameter value through its whole life: set in real units by the module or in
 * normalised form by the host's record, stored, passed to the handlers, converted back, shown as
 * text and reported as automation. Most of it runs on a test effect whose journal notes the events
 * and whose host notes the requests. SetParameter guards against being re-entered from a handler,
 * and the concurrency tests require that guard to tell a nested call from one on another thread.
 * Each refusal is checked for what it leaves behind as well as for its result.
 */
#include "fixtures/TestEffect.h"
#include "platform/rtl/decimal_separator.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <thread>

namespace {

// The effect has three parameters at indices 0 to 2, which is why the tests below use 3 as the
// first index past the end.
constexpr std::int32_t kGain = TTestVSTModule::kGain;
constexpr std::int32_t kLowFrequency = TTestVSTModule::kLowFrequency;
constexpr std::int32_t kShape = TTestVSTModule::kShape;

class ParameterValues : public ::testing::Test {
protected:
  TTestVSTModule& Module() { return effect_.Module(); }
  // The buffer starts with a known word, so a request that writes nothing shows up as "untouched".
  // It is far larger than the longest text expected, so cutting is seen as the effect's work and
  // not the buffer's.
  std::string Text(std::int32_t opcode, std::int32_t index) {
    char text[256] = "untouched";
    effect_.Dispatch(opcode, index, 0, text);
    return text;
  }

  TTestEffect effect_;
};

// The low frequency values fit 20 + 16 * (6^n - 1): 0.5 gives 43.19, where a straight line from 20
// to 100 would give 60. Backwards, 60 means 6^n = 3.5, so n is 0.699.
TEST_F(ParameterValues, CurvesConvertBothWays) {
  const struct {
    std::int32_t index;
    float normalized;
    float real;
  } cases[] = {
      {kLowFrequency, 0, 20},
      {kLowFrequency, 0.25f, 29.041353f},
      {kLowFrequency, 0.5f, 43.191837f},
      {kLowFrequency, 0.75f, 65.338539f},
      {kLowFrequency, 1, 100},
      {kGain, 0.5f, 9},
      {kShape, 0.5f, 0.68260622f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.normalized);
    EXPECT_FLOAT_EQ(Module().NormalizedToParameter(c.index, c.normalized), c.real);
    EXPECT_NEAR(Module().ParameterToNormalized(c.index, c.real), c.normalized, 1e-6f);
  }
  EXPECT_FLOAT_EQ(Module().ParameterToNormalized(kLowFrequency, 60), 0.69918030f);
}

// Values beyond the range are clamped, so 20 gives 1 and -3 gives 0. NaN and an index without a
// parameter give 0 instead of raising an error.
TEST_F(ParameterValues, NormalisedValuesStayWithinZeroAndOne) {
  EXPECT_EQ(Module().ParameterToNormalized(kGain, 20), 1);
  EXPECT_EQ(Module().ParameterToNormalized(kGain, -3), 0);
  EXPECT_EQ(Module().ParameterToNormalized(kGain, std::nanf("")), 0);
  for (std::int32_t index : {-1, 3}) EXPECT_EQ(Module().ParameterToNormalized(index, 0.5f), 0);
}

// This curve is 20 * 1000^n for a range of 20 to 20000. At 0.5 that is 20 * 31.62 = 632.46, and
// 2000 comes back as log(100) / log(1000) = 2/3.
TEST_F(ParameterValues, TheFrequencyScaleIsLogarithmicInTheValue) {
  TCustomVstParameterProperty& item = Module().ParameterProperties().Items(kLowFrequency);
  item.Curve = TCurveType::ctFrequencyScale;
  item.Min = 20;
  item.Max = 20000;
  EXPECT_FLOAT_EQ(Module().NormalizedToParameter(kLowFrequency, 0.5f), 632.45551f);
  EXPECT_NEAR(Module().ParameterToNormalized(kLowFrequency, 632.45551f), 0.5f, 1e-6f);
  EXPECT_NEAR(Module().ParameterToNormalized(kLowFrequency, 2000), 2.0f / 3, 1e-6f);
  // Without a range on one side of 0 it is linear.
  item.Min = 0;
  EXPECT_FLOAT_EQ(Module().NormalizedToParameter(kLowFrequency, 0.5f), 10000);
  EXPECT_FLOAT_EQ(Module().ParameterToNormalized(kLowFrequency, 5000), 0.25f);
}

TEST_F(ParameterValues, SetParameterStoresInTheCurrentProgramAndFiresItemThenModule) {
  Module().SetParameter(kGain, 6.5f);
  EXPECT_EQ(Module().Programs().Items(0).ParameterValues[kGain], 6.5f);
  EXPECT_EQ(Module().GetParameter(kGain), 6.5f);
  EXPECT_TRUE(Module().EditorNeedsUpdate());
  // The item's handler runs before the module's, and both get the index and the value in real
  // units.
  EXPECT_EQ(effect_.Journal, (TJournal{"ParameterChange 0 6.5", "ModuleParameterChange 0 6.5"}));
}

// The handler gets the value by reference, so what it writes is what gets stored and what the
// module's handler sees next: 6.5 goes in and 3 comes out. Replacing the item's handler also
// removes its journal entry.
TEST_F(ParameterValues, AHandlerMayChangeTheStoredValue) {
  Module().ParameterProperties().Items(kGain).OnParameterChange = [](vcl::TObject*, std::int32_t,
                                                                     float& value) { value = 3; };
  Module().SetParameter(kGain, 6.5f);
  EXPECT_EQ(Module().GetParameter(kGain), 3);
  EXPECT_EQ(effect_.Journal, TJournal{"ModuleParameterChange 0 3"});
}

// The nested call is dropped without an error, so the low frequency keeps its 0. The handler is
// still in place for the second, direct call, where it calls SetParameter for the very parameter
// being set; without the guard that would recurse without end.
TEST_F(ParameterValues, ASetParameterFromAHandlerIsIgnored) {
  Module().OnParameterChange = [this](vcl::TObject*, std::int32_t, float&) {
    Module().SetParameter(kLowFrequency, 50);
  };
  Module().SetParameter(kGain, 1);
  EXPECT_EQ(Module().GetParameter(kLowFrequency), 0);
  Module().SetParameter(kLowFrequency, 50);
  EXPECT_EQ(Module().GetParameter(kLowFrequency), 50);
}

// Writing outside the parameters raises an exception, while reading there just gives 0. The throw
// must also release the re-entrancy guard, or the next valid call would be dropped as if it were
// nested.
TEST_F(ParameterValues, AnIndexOutsideTheParametersIsOutOfBounds) {
  for (std::int32_t index : {-1, 3, 100}) {
    try {
      Module().SetParameter(index, 1);
      ADD_FAILURE() << index;
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "Index out of bounds");
    }
    EXPECT_EQ(Module().GetParameter(index), 0);
  }
  // The guard is cleared again.
  Module().SetParameter(kGain, 2);
  EXPECT_EQ(Module().GetParameter(kGain), 2);
}

// A refused value leaves the stored values as they were, fires no handler and sends no automation
// to the host.
TEST_F(ParameterValues, AValueThatIsNotFiniteIsRefusedOnEveryPath) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    const char* path;
    std::function<void(TTestEffect&)> set;
  } cases[] = {
      {"SetParameter NaN", [](TTestEffect& e) { e.Module().SetParameter(kGain, NAN); }},
      {"SetParameter -inf", [&](TTestEffect& e) { e.Module().SetParameter(kGain, -inf); }},
      {"automated inf", [&](TTestEffect& e) { e.Module().SetParameterAutomated(kGain, inf); }},
      {"record NaN", [](TTestEffect& e) { e.Effect()->setParameter(e.Effect(), kGain, NAN); }},
      // Finite in normalised form, beyond the single range in real units.
      {"record 1e38", [](TTestEffect& e) { e.Effect()->setParameter(e.Effect(), kGain, 1e38f); }},
      {"record 50 on the logarithmic curve",
       [](TTestEffect& e) { e.Effect()->setParameter(e.Effect(), kLowFrequency, 50); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // Each case gets its own effect, so state left by one refused value cannot hide or cause a
    // failure in the next.
    TTestEffect effect;
    const float before = effect.Module().GetParameter(kGain);
    const float lowBefore = effect.Module().GetParameter(kLowFrequency);
    effect.Journal.clear();
    c.set(effect);
    EXPECT_EQ(effect.Module().GetParameter(kGain), before);
    EXPECT_EQ(effect.Module().GetParameter(kLowFrequency), lowBefore);
    EXPECT_EQ(effect.Journal, TJournal{});
    EXPECT_EQ(effect.Host.CountOf(audioMasterAutomate), 0);
    // Normal values are taken as ever, the smoothers are sound again.
    effect.Effect()->setParameter(effect.Effect(), kGain, 0.5f);
    effect.Effect()->setParameter(effect.Effect(), kLowFrequency, 0.5f);
    EXPECT_EQ(effect.Module().GetParameter(kGain), 9);
    EXPECT_FLOAT_EQ(effect.Module().GetParameter(kLowFrequency), 43.191837f);
  }
}

// An infinite or NaN input is handed back as it is, but it must not stay in the filter's memory,
// where each later result would be infinite or NaN as well. The next finite input starts from zero
// again, which is why 0.25 and 0.5 repeat the sequence of a fresh smoother.
TEST(ParameterSmoother, GivesEachValueWhenOffAndStartsAgainFromAStateNoLongerFinite) {
  TTestEffect effect;
  auto& item = effect.Module().ParameterProperties().Items(kGain);
  // Switched off, it gives each value as it is, however far the one before lay.
  EXPECT_EQ(item.Smooth(1.8e21f), 1.8e21f);
  EXPECT_EQ(item.Smooth(4.5f), 4.5f);
  item.SmoothingFactor = 0.5f;
  EXPECT_EQ(item.Smooth(std::numeric_limits<float>::infinity()),
            std::numeric_limits<float>::infinity());
  EXPECT_EQ(item.Smooth(1), 0.25f);
  EXPECT_EQ(item.Smooth(1), 0.5f);
  EXPECT_TRUE(std::isnan(item.Smooth(NAN)));
  EXPECT_EQ(item.Smooth(1), 0.25f);
}

// A concurrency test: two threads set parameters of one module at once, each through a handler
// that takes a while. Neither thread's change may be dropped as a re-entrant call.
TEST(ParameterConcurrency, ChangesFromTwoThreadsAreAllStoredAndFired) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  constexpr int kChanges = 20000;
  std::atomic<int> fired[2] = {0, 0};
  // The module's handler writes to the effect's journal, which both threads would otherwise do at
  // the same time.
  module.OnParameterChange = nullptr;
  for (const std::int32_t parameter : {kGain, kShape})
    module.ParameterProperties().Items(parameter).OnParameterChange =
        [&fired](vcl::TObject*, std::int32_t index, float& value) {
          // The volatile variable keeps the loop from being optimised away. The longer a handler
          // runs, the more often the two threads are inside SetParameter together.
          volatile float work = value;
          for (int i = 0; i < 20; ++i) work = work * 1.0f;
          fired[index == kGain ? 0 : 1].fetch_add(1, std::memory_order_relaxed);
        };
  auto changes = [&module](std::int32_t index) {
    for (int i = 1; i <= kChanges; ++i) module.SetParameter(index, static_cast<float>(i));
  };
  std::thread audio(changes, kGain);
  std::thread window(changes, kShape);
  audio.join();
  window.join();
  // The relaxed increments are enough because the counters are read after both joins, which order
  // the threads' work before these lines.
  EXPECT_EQ(fired[0].load(), kChanges);
  EXPECT_EQ(fired[1].load(), kChanges);
  // Each thread sets 1 to 20000 in rising order on its own parameter, so the last value must
  // remain. A float holds integers of this size exactly.
  EXPECT_EQ(module.GetParameter(kGain), kChanges);
  EXPECT_EQ(module.GetParameter(kShape), kChanges);
}

// While the host's setParameter is served on its thread, a knob turned on another thread is
// stored and reported to the host all the same.
TEST(ParameterConcurrency, AKnobIsReportedWhileTheHostSetsAnotherParameter) {
  TTestEffect effect;
  TTestVSTModule& module = effect.Module();
  std::atomic<bool> serving = false;
  std::atomic<bool> turned = false;
  module.OnParameterChange = nullptr;
  module.ParameterProperties().Items(kGain).OnParameterChange = [&](vcl::TObject*, std::int32_t,
                                                                    float&) {
    // The handler holds the host's call open until the main thread has turned its knob, so the
    // overlap is certain and does not depend on timing.
    serving = true;
    while (!turned.load()) std::this_thread::yield();
  };
  effect.Host.Clear();
  std::thread host([&effect] { effect.Effect()->setParameter(effect.Effect(), kGain, 0.5f); });
  while (!serving.load()) std::this_thread::yield();
  // This call has to return while the other thread is still inside its handler. If it waited for
  // that thread, turned would never be set and the test would hang instead of failing.
  module.SetParameterAutomated(kLowFrequency, 60);
  turned = true;
  host.join();
  EXPECT_EQ(module.GetParameter(kGain), 9);
  EXPECT_EQ(module.GetParameter(kLowFrequency), 60);
  // The single request is the knob's. The gain came from the host and is not reported back to it.
  ASSERT_EQ(effect.Host.CountOf(audioMasterAutomate), 1);
  EXPECT_EQ(effect.Host.RequestsOf(audioMasterAutomate)[0].index, kLowFrequency);
}

TEST_F(ParameterValues, WithoutProgramsTheModuleHoldsTheValues) {
  vcl::TOwnedPtr<TCustomVSTModule> module(vcl::Create<TCustomVSTModule>(nullptr));
  module->ParameterProperties().Add();
  module->SetParameter(0, 0.75f);
  EXPECT_EQ(module->ParameterValues(), std::vector<float>{0.75f});
  EXPECT_EQ(module->GetParameter(0), 0.75f);
}

// In chunk mode the module keeps no value: SetParameter just passes it to the handler, and
// GetParameter asks OnGetChunkParameter, or gives 0 without one. The last read is 0 + 0.5 from the
// event and not the 0.25 set before.
TEST_F(ParameterValues, InChunkModeValuesComeFromTheChunkEvent) {
  vcl::TOwnedPtr<TCustomVSTModule> module(vcl::Create<TCustomVSTModule>(nullptr));
  module->SetFlags({TEffFlag::effFlagsProgramChunks});
  module->ParameterProperties().Add();
  EXPECT_EQ(module->GetParameter(0), 0);
  float seen = 0;
  module->OnParameterChange = [&](vcl::TObject*, std::int32_t, float& value) { seen = value; };
  module->SetParameter(0, 0.25f);
  EXPECT_EQ(seen, 0.25f);
  module->OnGetChunkParameter = [](vcl::TObject*, std::int32_t index) { return index + 0.5f; };
  EXPECT_EQ(module->GetParameter(0), 0.5f);
}

TEST_F(ParameterValues, AutomationReportsTheNormalisedValueToTheHost) {
  Module().SetParameterAutomated(kLowFrequency, 60);
  const auto automated = effect_.Host.RequestsOf(audioMasterAutomate);
  ASSERT_EQ(automated.size(), 1u);
  EXPECT_EQ(automated[0].effect, effect_.Effect());
  EXPECT_EQ(automated[0].index, kLowFrequency);
  EXPECT_FLOAT_EQ(automated[0].opt, 0.69918030f);
  EXPECT_EQ(Module().GetParameter(kLowFrequency), 60);
}

// A parameter barred from automation is still stored; just the report to the host is left out. The
// two bad indices differ: 3 is passed over in silence, while -1 raises an exception.
TEST_F(ParameterValues, AutomationSendsNothingForWhatMayNotBeAutomated) {
  Module().SetParameterAutomated(kShape, 0.5f);
  EXPECT_EQ(Module().GetParameter(kShape), 0.5f);
  Module().SetParameterAutomated(3, 1); // beyond the parameters: nothing at all
  EXPECT_THROW(Module().SetParameterAutomated(-1, 1), rtl::Exception);
  // Nor while the host's own setParameter is being served.
  Module().OnParameterChange = [this](vcl::TObject*, std::int32_t, float&) {
    Module().SetParameterAutomated(kLowFrequency, 50);
  };
  effect_.Effect()->setParameter(effect_.Effect(), kGain, 1);
  EXPECT_EQ(effect_.Host.CountOf(audioMasterAutomate), 0);
}

// The number shown is the single-precision value with 15 significant digits, so 6.3 reads
// 6,30000019073486, while 1000 and 0.5 are exact and stay short.
TEST_F(ParameterValues, TextsThroughTheRecordWithACommaLocale) {
  const char separator = rtl::DecimalSeparator();
  // The separator is global to the process, so it is saved first and put back at the end for the
  // tests that follow. A failed EXPECT does not leave the test, so the last line is still reached.
  rtl::SetDecimalSeparator(',');
  Module().SetParameter(kGain, 6.3f);
  Module().SetParameter(kLowFrequency, 1000);
  Module().SetParameter(kShape, 0.5f);
  EXPECT_EQ(Text(effGetParamDisplay, kGain), "6,30000019073486");
  EXPECT_EQ(Text(effGetParamDisplay, kLowFrequency), "1000");
  EXPECT_EQ(Text(effGetParamDisplay, kShape), "shape 0,5");
  EXPECT_EQ(Text(effGetParamLabel, kLowFrequency), "Hz");
  EXPECT_EQ(Text(effGetParamLabel, kGain), "");
  EXPECT_EQ(Text(effGetParamName, kLowFrequency), "Low Frequency");
  EXPECT_EQ(Text(effGetParamName, kShape), "Parameter 3");
  for (std::int32_t opcode : {effGetParamLabel, effGetParamDisplay, effGetParamName})
    for (std::int32_t index : {-1, 3}) EXPECT_EQ(Text(opcode, index), "undefined");
  rtl::SetDecimalSeparator(separator);
}

TEST_F(ParameterValues, ALabelHandlerMayReplaceTheUnits) {
  // The handler's text arrives filled with the item's units, so it can extend "Hz" or replace it.
  Module().ParameterProperties().Items(kLowFrequency).OnCustomParameterLabel =
      [](vcl::TObject*, std::int32_t, std::string& text) { text = "k" + text; };
  EXPECT_EQ(Text(effGetParamLabel, kLowFrequency), "kHz");
  EXPECT_EQ(effect_.Dispatch(effGetParamName, kGain, 0, nullptr), 0); // no buffer, no harm
}

// A handler may return text of whatever length, so the effect cuts it to 63 characters, which with
// the closing zero take 64 bytes.
TEST_F(ParameterValues, HandlerTextsAreCutToWhatTheHostIsOwed) {
  auto& item = Module().ParameterProperties().Items(kLowFrequency);
  const std::string longText(300, 'x');
  item.OnCustomParameterLabel = [&](vcl::TObject*, std::int32_t, std::string& text) {
    text = longText;
  };
  item.OnCustomParameterDisplay = item.OnCustomParameterLabel;
  EXPECT_EQ(Text(effGetParamLabel, kLowFrequency), std::string(63, 'x'));
  EXPECT_EQ(Text(effGetParamDisplay, kLowFrequency), std::string(63, 'x'));
}

} // namespace
