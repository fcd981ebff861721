// The controller map in the machine's registry hive: read at construction, written at
// destruction, on the headless registry natively and on Wine's registry.

#include "brovane_fixtures.h"

#include "platform/vcl/Application.h"

#ifndef _WIN32
#include "platform/os/headless/registry.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using brovane_testing::ReadControllerValue;
using brovane_testing::TBrovaneEffect;
using M = TBrovaneDataModule;

// Tests put an effect in a scope of its own, because the registry is read when it is constructed
// and written when it is destroyed: values are prepared before the scope, and what was stored is
// checked after it. The reset on both sides of a test keeps its assignments from reaching the next
// one.
class BrovaneControllerMap : public ::testing::Test {
protected:
  BrovaneControllerMap() { brovane_testing::ResetControllerMap(); }
  ~BrovaneControllerMap() override { brovane_testing::ResetControllerMap(); }

  // Gathers the controller numbers in parameter index order, with -1 for no controller, so a whole
  // map compares with one vector.
  static std::vector<std::int32_t> Controllers(TBrovaneDataModule& module) {
    std::vector<std::int32_t> controllers;
    for (std::int32_t i = 0; i < module.ParameterProperties().Count(); ++i)
      controllers.push_back(module.ParameterProperties().Items(i).CC);
    return controllers;
  }
};

TEST_F(BrovaneControllerMap, WithoutValuesNoParameterHasAControllerAndDestructionWritesAll) {
  {
    TBrovaneEffect effect;
    EXPECT_EQ(Controllers(effect.Module()), std::vector<std::int32_t>(17, -1));
  }
  ASSERT_TRUE(brovane_testing::ControllerMapKeyExists());
  for (std::int32_t i = 0; i < 17; ++i) EXPECT_EQ(ReadControllerValue(i), -1) << i;
  // The 17 parameters take values 0 to 16, so value 17 must be absent, which differs from a stored
  // -1.
  EXPECT_EQ(ReadControllerValue(17), std::nullopt);
}

TEST_F(BrovaneControllerMap, LearnedControllersComeBackAtTheNextConstruction) {
  {
    TBrovaneEffect effect;
    effect.Open();
    effect.Module().SetCcLearnIndex(M::kHighFrequency);
    effect.SendMidi(0xB0, 74, 10);
    effect.Module().SetCcLearnIndex(M::kVolume);
    // 0xB1 is a control change on the second MIDI channel, and controller 0 is a real number to
    // learn, not a sign for none.
    effect.SendMidi(0xB1, 0, 10);
  }
  EXPECT_EQ(ReadControllerValue(M::kHighFrequency), 74);
  EXPECT_EQ(ReadControllerValue(M::kVolume), 0);
  TBrovaneEffect effect;
  std::vector<std::int32_t> expected(17, -1);
  expected[M::kHighFrequency] = 74;
  expected[M::kVolume] = 0;
  EXPECT_EQ(Controllers(effect.Module()), expected);
  EXPECT_EQ(effect.Module().CcLearnIndex(), -1);
  effect.Open();
  // 127 is the top of a controller's range, so the restored assignment drives the parameter to its
  // maximum.
  effect.SendMidi(0xB0, 74, 127);
  EXPECT_EQ(effect.Module().GetParameter(M::kHighFrequency), 16000.0f);
}

// A value of the wrong type stands for no controller; the others are read all the same.
TEST_F(BrovaneControllerMap, AValueOfTheWrongTypeAssignsNoController) {
  brovane_testing::WriteControllerText(2, "seven");
  brovane_testing::WriteControllerValue(4, 33);
  brovane_testing::WriteControllerValue(16, 5);
  {
    TBrovaneEffect effect;
    std::vector<std::int32_t> expected(17, -1);
    expected[4] = 33;
    expected[16] = 5;
    EXPECT_EQ(Controllers(effect.Module()), expected);
    EXPECT_EQ(effect.Module().CcLearnIndex(), -1);
  }
  // Destruction writes the map as the effect held it, so -1 replaces the text.
  EXPECT_EQ(ReadControllerValue(2), -1);
  EXPECT_EQ(ReadControllerValue(4), 33);
}

#ifndef _WIN32
using os::headless::InjectRegistryFault;
using os::headless::RegistryFault;
constexpr auto kMachine = os::RegistryHive::LocalMachine;

// Refusing writes alone is enough to stop reading too: the stored 12 does not reach the effect.
// The 40 assigned in between would show up as value 5 if destruction wrote anything.
TEST_F(BrovaneControllerMap, AKeyThatRefusesFullAccessIsNeitherReadNorWritten) {
  for (const RegistryFault fault : {RegistryFault::DenyWrite, RegistryFault::DenyAll}) {
    brovane_testing::ResetControllerMap();
    brovane_testing::WriteControllerValue(3, 12);
    InjectRegistryFault(kMachine, brovane_testing::kControllerMapKey, fault);
    {
      TBrovaneEffect effect;
      EXPECT_EQ(Controllers(effect.Module()), std::vector<std::int32_t>(17, -1));
      effect.Module().ParameterProperties().Items(5).CC = 40;
    }
    os::headless::ClearRegistryFaults();
    EXPECT_EQ(ReadControllerValue(3), 12);
    EXPECT_EQ(ReadControllerValue(5), std::nullopt);
  }
}

TEST_F(BrovaneControllerMap, AFailingWriteIsReportedByTheDestruction) {
  std::vector<std::string> reported;
  // The handler holds the local vector by reference, so it has to be removed before the test
  // returns.
  vcl::Application().OnException = [&](vcl::TObject*, const std::exception& e) {
    reported.push_back(e.what());
  };
  brovane_testing::WriteControllerValue(0, 1);
  InjectRegistryFault(kMachine, brovane_testing::kControllerMapKey, RegistryFault::FailingWrite);
  { TBrovaneEffect effect; }
  vcl::Application().OnException = nullptr;
  os::headless::ClearRegistryFaults();
  // One report, and no value 1 below, show that the first failed write ends the writing.
  EXPECT_EQ(reported, std::vector<std::string>{"Failed to set data for 'CC Parameter 0'"});
  EXPECT_EQ(ReadControllerValue(0), 1);
  EXPECT_EQ(ReadControllerValue(1), std::nullopt);
}
#endif

} // namespace
