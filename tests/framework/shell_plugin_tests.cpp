/*
 * Checks the sub-plug-ins that a shell module offers: their defaults, their four-character ids,
 * copying, loading from a form description and the host's way of listing them. An id is kept as a
 * packed integer and converted to and from text by the item. The module remembers its place in the
 * list between host requests, so the order of the calls matters in the listing tests.
 */
#include "fixtures/TestEffect.h"
#include "platform/vcl/FormReader.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using TModulePtr = vcl::TOwnedPtr<TCustomVSTModule>;

TModulePtr NewModule() {
  return TModulePtr(vcl::Create<TCustomVSTModule>(nullptr));
}

TEST(ShellPlugin, ANewItemHasItsDefaults) {
  TModulePtr module = NewModule();
  const TCustomVstShellPlugin& item = module->ShellPlugins().Add();
  EXPECT_EQ(item.DisplayName(), "Init");
  // The counts start at -1, which keeps an unset count apart from a real 0.
  EXPECT_EQ(item.numInputs, -1);
  EXPECT_EQ(item.numOutputs, -1);
  EXPECT_EQ(item.numParams, -1);
  EXPECT_EQ(item.numPrograms, -1);
  EXPECT_EQ(item.PlugCategory, TVstPluginCategory::cgUnknown);
  // An id of 0 reads back as four zero bytes and not as an empty string.
  EXPECT_EQ(item.GetUniqueID(), std::string(4, '\0'));
  EXPECT_EQ(&item.VSTModule(), module.get());
  EXPECT_FALSE(item.OnInstanciate);
}

// Text beyond four characters is cut and shorter text is filled with zeros, so "Longer" becomes
// "Long" and "Ab" gains two zero bytes. Reading back gives four characters in each case. The
// expected text for "Ab" needs its explicit length, since a string made from the bare literal
// would end at the first zero.
TEST(ShellPlugin, UniqueIdTextsAndNames) {
  TModulePtr module = NewModule();
  TCustomVstShellPlugin& item = module->ShellPlugins().Add();
  const struct {
    std::string text;
    std::int32_t id;
    std::string readBack;
  } cases[] = {{"Sub1", PackFourChars('S', 'u', 'b', '1'), "Sub1"},
               {"Longer", PackFourChars('L', 'o', 'n', 'g'), "Long"},
               {"Ab", PackFourChars('A', 'b', 0, 0), std::string("Ab\0\0", 4)},
               {"", 0, std::string(4, '\0')}};
  for (const auto& c : cases) {
    item.SetUniqueID(c.text);
    EXPECT_EQ(item.UniqueID, c.id) << c.text;
    EXPECT_EQ(item.GetUniqueID(), c.readBack) << c.text;
  }
  item.SetDisplayName(std::string(60, 'x'));
  EXPECT_EQ(item.DisplayName(), std::string(50, 'x'));
}

// Like a parameter, an item hands on its name and nothing else; the destination keeps its own id
// and its defaults.
TEST(ShellPlugin, AssigningAnItemCopiesItsNameOnly) {
  TModulePtr module = NewModule();
  TCustomVstShellPlugin& source = module->ShellPlugins().Add();
  source.SetDisplayName("Source");
  source.UniqueID = PackFourChars('S', 'r', 'c', ' ');
  source.numInputs = 4;
  source.PlugCategory = TVstPluginCategory::cgSynth;
  TCustomVstShellPlugin& destination = module->ShellPlugins().Add();
  destination.UniqueID = PackFourChars('D', 'e', 's', 't');
  destination.Assign(&source);
  EXPECT_EQ(destination.DisplayName(), "Source");
  EXPECT_EQ(destination.GetUniqueID(), "Dest");
  EXPECT_EQ(destination.numInputs, -1);
  EXPECT_EQ(destination.PlugCategory, TVstPluginCategory::cgUnknown);
}

// The description names TVSTModule, so that class is created here instead of the base class used
// elsewhere. The id is written as text and has to arrive packed, and the second item leaves out
// the counts and the category.
TEST(ShellPlugin, ItemsComeFromTheFormDescription) {
  TModulePtr module(vcl::Create<TVSTModule>(nullptr));
  vcl::ReadComponent(*module, R"(object Shell: TVSTModule
    PlugCategory = cgShell
    ShellPlugins = <
      item
        DisplayName = "Mono Delay"
        numInputs = 1
        numOutputs = 1
        numParams = 4
        numPrograms = 8
        PlugCategory = cgRoomFx
        UniqueID = "MDly"
      end
      item
        DisplayName = "Stereo Delay"
        UniqueID = "SDly"
      end
    >
  end)");
  ASSERT_EQ(module->ShellPlugins().Count(), 2);
  const TCustomVstShellPlugin& mono = module->ShellPlugins().Items(0);
  EXPECT_EQ(mono.DisplayName(), "Mono Delay");
  EXPECT_EQ(mono.numInputs, 1);
  EXPECT_EQ(mono.numOutputs, 1);
  EXPECT_EQ(mono.numParams, 4);
  EXPECT_EQ(mono.numPrograms, 8);
  EXPECT_EQ(mono.PlugCategory, TVstPluginCategory::cgRoomFx);
  EXPECT_EQ(mono.UniqueID, PackFourChars('M', 'D', 'l', 'y'));
  EXPECT_EQ(module->ShellPlugins().Items(1).GetUniqueID(), "SDly");
}

TEST(ShellPlugin, TheHostIteratesTheSubPlugInsAndStartsAgainAfterZero) {
  TTestEffect effect;
  TCustomVstShellPlugins& plugins = effect.Module().ShellPlugins();
  plugins.Add().SetDisplayName("First");
  plugins.Items(0).UniqueID = PackFourChars('S', 'u', 'b', '1');
  // 50 characters are the longest name an item keeps, and with the closing zero they fit the
  // 64-byte buffers below.
  plugins.Add().SetDisplayName(std::string(50, 's'));
  plugins.Items(1).UniqueID = PackFourChars('S', 'u', 'b', '2');

  const struct {
    intptr_t id;
    std::string name;
  } expected[] = {{PackFourChars('S', 'u', 'b', '1'), "First"},
                  {PackFourChars('S', 'u', 'b', '2'), std::string(50, 's')},
                  {0, "untouched"},
                  {PackFourChars('S', 'u', 'b', '1'), "First"}};
  // Each request gives the next id and name. After the last item comes a single 0 that leaves the
  // buffer alone, and the request after it starts again with the first item.
  for (const auto& e : expected) {
    char name[64] = "untouched";
    EXPECT_EQ(effect.Dispatch(effShellGetNextPlugin, 0, 0, name), e.id);
    EXPECT_EQ(std::string(name), e.name);
  }
  // A nil buffer neither answers nor moves on.
  EXPECT_EQ(effect.Dispatch(effShellGetNextPlugin), 0);
  char name[64] = {};
  // The loop ended on the first item, so getting the second one here shows that the request
  // without a buffer did not use up a place.
  EXPECT_EQ(effect.Dispatch(effShellGetNextPlugin, 0, 0, name), PackFourChars('S', 'u', 'b', '2'));
}

// The request is made twice because the 0 that ends a list also restarts it, and an empty list has
// to answer 0 after that restart too.
TEST(ShellPlugin, WithoutSubPlugInsEveryRequestAnswersZero) {
  TTestEffect effect;
  char name[64] = "untouched";
  for (int i = 0; i < 2; ++i) EXPECT_EQ(effect.Dispatch(effShellGetNextPlugin, 0, 0, name), 0);
  EXPECT_STREQ(name, "untouched");
}

} // namespace
