/*
 * Pins down how a module's parameter collection shapes the arrays that hold parameter values, and
 * how a single item behaves by itself. NewModule builds a module from a program count, a parameter
 * count and optional flags; the tests then edit the collection and read back the arrays and
 * numParams. Where the values live depends on that setup: in the module when it has no programs,
 * in the programs when there are some, and in neither in chunk mode.
 */
#include "fixtures/BareModule.h"
#include "framework/DVSTModule.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ParameterItem, TheValueArraysGrowWithTheParameters) {
  TModulePtr bare = NewModule(0, 3);
  EXPECT_EQ(bare->numParams(), 3);
  EXPECT_EQ(bare->ParameterValues().size(), 3u);

  TModulePtr withPrograms = NewModule(5, 3);
  EXPECT_EQ(withPrograms->numParams(), 3);
  EXPECT_TRUE(withPrograms->ParameterValues().empty());
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(withPrograms->Programs().Items(i).ParameterValues, std::vector<float>(3, 0.0f));

  TModulePtr chunks = NewModule(2, 3, {TEffFlag::effFlagsProgramChunks});
  EXPECT_EQ(chunks->numParams(), 3);
  EXPECT_TRUE(chunks->ParameterValues().empty());
  EXPECT_TRUE(chunks->Programs().Items(0).ParameterValues.empty());
}

// Deleting item 0 takes the value off the end of each program's array, not the one at index 0: {1,
// 2, 3} becomes {1, 2}. The stored values keep their positions while the later parameters move
// down by one.
TEST(ParameterItem, RemovingOneDropsTheLastValueAndKeepsTheCount) {
  TModulePtr module = NewModule(2, 3);
  module->Programs().Items(0).ParameterValues = {1, 2, 3};
  module->ParameterProperties().Delete(0);
  EXPECT_EQ(module->Programs().Items(0).ParameterValues, (std::vector<float>{1, 2}));
  EXPECT_EQ(module->Programs().Items(1).ParameterValues.size(), 2u);
  EXPECT_EQ(module->numParams(), 3);
}

TEST(ParameterItem, DefaultsAndTextLimits) {
  TModulePtr module = NewModule(0, 3);
  TCustomVstParameterProperty& item = module->ParameterProperties().Items(2);
  // The default name counts from 1, so the item at index 2 is "Parameter 3".
  EXPECT_EQ(item.DisplayName(), "Parameter 3");
  EXPECT_EQ(item.Min, 0);
  EXPECT_EQ(item.Max, 1);
  EXPECT_EQ(item.CC, -1);
  EXPECT_EQ(item.Curve, TCurveType::ctLinear);
  EXPECT_EQ(item.CurveFactor, 1);
  EXPECT_EQ(item.SmoothingFactor, 1);
  EXPECT_TRUE(item.CanBeAutomated);
  EXPECT_EQ(&item.VSTModule(), module.get());

  item.SetDisplayName(std::string(40, 'n'));
  item.SetUnits(std::string(16, 'u'));
  item.SetShortLabel(std::string(12, 's'));
  EXPECT_EQ(item.DisplayName(), std::string(30, 'n'));
  EXPECT_EQ(item.Units(), std::string(8, 'u'));
  EXPECT_EQ(item.ShortLabel(), std::string(7, 's'));
}

// With factor 0.5 and input 1 the first stage goes 0, 0.5, 0.75 and the second follows it with
// 0.25, then 0.5. Factor 1 lets the input through unchanged.
TEST(ParameterItem, SmoothingRunsTwoCascadedOnePoleSteps) {
  TModulePtr module = NewModule(0, 1);
  TCustomVstParameterProperty& item = module->ParameterProperties().Items(0);
  item.SmoothingFactor = 0.5f;
  EXPECT_EQ(item.Smooth(1), 0.25f);
  EXPECT_EQ(item.Smooth(1), 0.5f);
  item.SmoothingFactor = 1;
  EXPECT_EQ(item.Smooth(0.3f), 0.3f);
}

TEST(ParameterItem, AssignmentCopiesTheNameOnly) {
  TModulePtr module = NewModule(0, 2);
  TCustomVstParameterProperty& source = module->ParameterProperties().Items(0);
  TCustomVstParameterProperty& dest = module->ParameterProperties().Items(1);
  source.SetDisplayName("Gain");
  source.Min = -5;
  source.Curve = TCurveType::ctLogarithmic;
  source.OnParameterChange = [](vcl::TObject*, std::int32_t, float&) {};
  dest.Assign(&source);
  EXPECT_EQ(dest.DisplayName(), "Gain");
  EXPECT_EQ(dest.Min, 0);
  EXPECT_EQ(dest.Curve, TCurveType::ctLinear);
  EXPECT_FALSE(dest.OnParameterChange);
  // A program is not a parameter item, so Assign refuses it with an exception instead of ignoring
  // it.
  EXPECT_THROW(dest.Assign(&module->Programs().Add()), vcl::EConvertError);
}

// Three items are replaced by two, and numParams follows down to 2. The items are copied as by
// Assign, so the name arrives but Max stays at its default of 1 instead of 18.
TEST(ParameterItem, TheModulesSetterCopiesAWholeCollection) {
  TModulePtr source = NewModule(0, 2);
  source->ParameterProperties().Items(1).SetDisplayName("Second");
  source->ParameterProperties().Items(1).Max = 18;
  TModulePtr module = NewModule(0, 3);
  module->SetParameterProperties(source->ParameterProperties());
  ASSERT_EQ(module->ParameterProperties().Count(), 2);
  EXPECT_EQ(module->ParameterProperties().Items(1).DisplayName(), "Second");
  EXPECT_EQ(module->ParameterProperties().Items(1).Max, 1);
  EXPECT_EQ(module->numParams(), 2);
}

} // namespace
