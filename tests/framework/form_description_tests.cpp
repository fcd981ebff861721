/*
 * Checks how a module is built from its form description. vcl::Create reads the properties,
 * programs, parameters and event handlers, then fires the creation events, and the handlers write
 * their calls into a journal that shows the order. The later tests cover ownership by the
 * application object, a class for which no description is found, and an exception thrown from
 * OnCreate. Small subclasses with class records of their own provide those last two cases.
 */
#include "fixtures/TestEffect.h"
#include "platform/vcl/Application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(FormDescription, TheTestModuleComesFromItsDescription) {
  TJournal journal;
  vcl::TOwnedPtr<TTestVSTModule> module(vcl::Create<TTestVSTModule>(nullptr, &journal));
  EXPECT_EQ(module->Name(), "TestVSTModule");
  EXPECT_EQ(module->GetFlags(),
            (TEffFlags{TEffFlag::effFlagsCanMono, TEffFlag::effFlagsCanReplacing}));
  EXPECT_EQ(module->Version, "1.2");
  EXPECT_EQ(module->EffectName(), "Test Effect");
  EXPECT_EQ(module->ProductName, "Test Product");
  EXPECT_EQ(module->VendorName, "Brovane Tests");
  // The record's version number is held apart from the Version text: 66051 is 0x010203, while the
  // text reads 1.2.
  EXPECT_EQ(module->GetEffect()->version, 66051);
  EXPECT_EQ(module->PlugCategory, TVstPluginCategory::cgEffect);
  EXPECT_EQ(module->CanDos, (TVstCanDos{TVstCanDo::plugAsChannelInsert, TVstCanDo::_2in2out}));
  EXPECT_EQ(module->GetUniqueID(), "Test");

  ASSERT_EQ(module->numPrograms(), 3);
  EXPECT_EQ(module->Programs().Items(2).DisplayName(), "Mix: The 60's");
  EXPECT_EQ(module->Programs().Items(2).ParameterValues.size(), 3u);
  ASSERT_EQ(module->numParams(), 3);
  const TCustomVstParameterProperty& frequency = module->ParameterProperties().Items(1);
  EXPECT_EQ(frequency.DisplayName(), "Low Frequency");
  EXPECT_EQ(frequency.Min, 20);
  EXPECT_EQ(frequency.Max, 100);
  EXPECT_EQ(frequency.Curve, TCurveType::ctLogarithmic);
  EXPECT_EQ(frequency.CurveFactor, 5);
  EXPECT_EQ(frequency.Units(), "Hz");
  EXPECT_EQ(module->ParameterProperties().Items(0).ShortLabel(), "Gain");
  EXPECT_EQ(module->ParameterProperties().Items(0).StepFloat, 1);
  EXPECT_FALSE(module->ParameterProperties().Items(2).CanBeAutomated);
  // The number in this name is one above the index.
  EXPECT_EQ(module->ParameterProperties().Items(2).DisplayName(), "Parameter 3");
}

TEST(FormDescription, ReadingEndsWithTheProgramsProgramZeroAndTheModuleThenOnCreateFires) {
  // Declared before the module so that it outlives it: the module still writes an entry when it is
  // destroyed.
  TJournal journal;
  vcl::TOwnedPtr<TTestVSTModule> module(vcl::Create<TTestVSTModule>(nullptr, &journal));
  EXPECT_EQ(module->CurrentProgram(), 0);
  // Programs come first, then the change to program 0, then the parameters in index order, each
  // one's own handler before the module's. Program 1 and parameter 2 leave no entry of their own.
  // Initialize and Create come last, when all values are in place.
  EXPECT_EQ(journal,
            (TJournal{"ProgramInitialize 0", "ProgramInitialize 2", "BeforeProgramChange 0",
                      "AfterProgramChange 0", "ParameterChange 0 0", "ModuleParameterChange 0 0",
                      "ParameterChange 1 0", "ModuleParameterChange 1 0",
                      "ModuleParameterChange 2 0", "Initialize", "Create"}));
}

TEST(FormDescription, EventsAreWiredToTheModulesHandlers) {
  TTestEffect effect;
  EXPECT_EQ(effect.Dispatch(effOpen), 0);
  float left[] = {1, 2}, right[] = {3, 4};
  float* channels[] = {left, right};
  // The same buffers serve as input and output, and each sample is doubled in place: 2 becomes 4
  // and 3 becomes 6.
  effect.Effect()->processReplacing(effect.Effect(), channels, channels, 2);
  EXPECT_EQ(left[1], 4);
  EXPECT_EQ(right[0], 6);
  effect.Effect()->setParameter(effect.Effect(), TTestVSTModule::kShape, 0.5f);
  char text[64];
  effect.Dispatch(effGetParamDisplay, TTestVSTModule::kShape, 0, text);
  // Just the prefix from the handler is compared, not the number text after it.
  EXPECT_EQ(std::string(text).substr(0, 6), "shape ");
  // Open is the first entry, so nothing journaled during creation is left in the fixture's
  // journal.
  EXPECT_EQ(effect.Journal.front(), "Open");
}

TEST(FormDescription, TheModuleBelongsToItsOwner) {
  TJournal journal;
  // A plain pointer, not an owning one, because effClose frees the module. After that call neither
  // module nor record may be dereferenced.
  auto* module = vcl::Create<TTestVSTModule>(&vcl::Application(), &journal);
  EXPECT_EQ(vcl::Application().FindComponent("TestVSTModule"), module);
  AEffect* record = module->GetEffect();
  record->dispatcher(record, effClose, 0, 0, nullptr, 0);
  EXPECT_EQ(vcl::Application().FindComponent("TestVSTModule"), nullptr);
  EXPECT_EQ(journal.back(), "Destroy");
}

// An effect class that no form description describes.
class TUndescribedModule : public TVSTModule {
public:
  using TVSTModule::TVSTModule;
  static const vcl::TClass& StaticClass() {
    // The class record names the class and its parent. The name is what the search for a
    // description uses, as the error message below shows.
    static const vcl::TClass info{"TUndescribedModule", &TVSTModule::StaticClass()};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }
};

TEST(FormDescription, AClassWithoutADescriptionIsNotFound) {
  try {
    vcl::Create<TUndescribedModule>(nullptr);
    ADD_FAILURE() << "no error";
  } catch (const vcl::EResNotFound& e) {
    EXPECT_EQ(e.Message(), "Resource TUndescribedModule not found");
  }
  // The framework's own class reads nothing.
  vcl::Free(vcl::Create<TVSTModule>(nullptr));
}

// The test module's description with a handler of its own for OnCreate.
class TFailingCreateModule : public TTestVSTModule {
public:
  using TTestVSTModule::TTestVSTModule;
  static const vcl::TClass& StaticClass() {
    // The subclass registers its own method under a handler name that the inherited description
    // uses. Its entry wins over the base class's, so creation ends in Fail.
    static const vcl::TClass info{"TFailingCreateModule",
                                  &TTestVSTModule::StaticClass(),
                                  {},
                                  {vcl::Method("VSTModuleCreate", &TFailingCreateModule::Fail)}};
    return info;
  }
  const vcl::TClass& ClassType() const override { return StaticClass(); }
  void Fail(vcl::TObject*) { throw std::runtime_error("create failed"); }
};

TEST(FormDescription, AnOnCreateThatFailsGoesToTheApplication) {
  vcl::TObject* sender = nullptr;
  std::string handled;
  // The application object outlives this test and the lambda refers to locals, so the handler is
  // removed again right after creation.
  vcl::Application().OnException = [&](vcl::TObject* s, const std::exception& e) {
    sender = s;
    handled = e.what();
  };
  TJournal journal;
  // Create returns normally although OnCreate throws: the exception goes to OnException with the
  // module as sender.
  vcl::TOwnedPtr<TFailingCreateModule> module(vcl::Create<TFailingCreateModule>(nullptr, &journal));
  vcl::Application().OnException = nullptr;
  EXPECT_EQ(handled, "create failed");
  EXPECT_EQ(sender, module.get());
  // The module exists, read from its base class's description.
  EXPECT_EQ(module->numParams(), 3);
}

} // namespace
