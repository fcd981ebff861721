/*
 * Loads variants of the test plug-in library through a slot and checks what the slot does with
 * them. The library's entry function builds a fresh recording effect, whose record leads back to
 * it, so a test can read the calls that the slot sent. Setting a file name and switching the slot
 * on loads the library and opens the effect, while LoadFromFile only loads. Switching off closes
 * the effect but keeps the library; UnLoad or freeing the slot lets it go.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/os/system_error_mode.h"
#include "platform/rtl/fpu.h"

#ifndef _WIN32
#include "platform/os/headless/message_box.h"
#endif

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using Opcodes = std::vector<std::int32_t>;

// A host whose slot has no record of its own: switching it on loads a library.
class PlugInLibrary : public THostTest {
protected:
  // A slot with a record attached opens that record and loads no library, so the fixture's own
  // record is taken away first.
  PlugInLibrary() { Slot().Effect = nullptr; }

  // The recording effect inside the loaded library.
  TRecordingEffect& Loaded() { return *static_cast<TRecordingEffect*>(Slot().Effect->object); }
};

TEST_F(PlugInLibrary, LoadsTheLibraryHandsItTheHostCallbackAndOpensItsEffect) {
  Slot().SetDLLFileName(TestPlugin("test_vst_plugin"));
  int loads = 0;
  // By the time the event fires, Effect is already set, so a handler can use the record.
  Slot().OnAfterLoad = [this, &loads](vcl::TObject* Sender) {
    EXPECT_EQ(Sender, &Slot());
    EXPECT_NE(Slot().Effect, nullptr);
    ++loads;
  };
  Slot().SetActive(true);
  ASSERT_NE(Slot().Effect, nullptr);
  TRecordingEffect& plugin = Loaded();
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(plugin.Host, HostCallback);
  EXPECT_EQ(plugin.EnteredThrough, "VSTPluginMain");
  // The entry function asks for the version, so the callback has to work before the slot has an
  // effect.
  EXPECT_EQ(plugin.HostVersionAtLoad, Host->VstVersion());
  EXPECT_EQ(plugin.Opcodes(),
            (Opcodes{effOpen, effCanDo, effSetSampleRate, effSetBlockSize, effSetBypass,
                     effGetVstVersion, effGetPlugCategory, effMainsChanged}));
  EXPECT_TRUE(Slot().Active());
  EXPECT_NE(Slot().DLLHandle(), nullptr);
  EXPECT_EQ(Slot().DLLFileName(), TestPlugin("test_vst_plugin"));
  EXPECT_EQ(Slot().uID(), "Recd");
}

TEST_F(PlugInLibrary, LoadingAloneMarksTheSlotActiveWithoutOpeningTheEffect) {
  // Loading already marks the slot active, so the later SetActive(true) sees no change and effOpen
  // is never sent.
  ASSERT_TRUE(Slot().LoadFromFile(TestPlugin("test_vst_plugin")));
  EXPECT_TRUE(Slot().Active());
  EXPECT_TRUE(Loaded().Calls.empty());
  Slot().SetActive(true);
  EXPECT_TRUE(Loaded().Calls.empty()) << "already counted as on";
}

TEST_F(PlugInLibrary, PrefersTheOlderEntryFunction) {
  // The entry function notes the name it was reached through, which tells which export the slot
  // chose.
  ASSERT_TRUE(Slot().LoadFromFile(TestPlugin("test_vst_main")));
  EXPECT_EQ(Loaded().EnteredThrough, "main");
}

TEST_F(PlugInLibrary, AShellIsAskedForEverySubPlugInBeforeItIsOpened) {
  Slot().SetDLLFileName(TestPlugin("test_vst_shell"));
  Slot().SetActive(true);
  // The shell has two sub-plug-ins, so the third request is the one that finds the end of the
  // list.
  EXPECT_EQ(Loaded().Opcodes(),
            (Opcodes{effShellGetNextPlugin, effShellGetNextPlugin, effShellGetNextPlugin, effOpen,
                     effCanDo, effSetSampleRate, effSetBlockSize, effSetBypass, effGetVstVersion,
                     effGetPlugCategory, effMainsChanged}));
}

TEST_F(PlugInLibrary, KeepsTheCallersFpuControlWordAndErrorModeWhileALibraryLoads) {
  rtl::ResetFpu();
  const std::uint32_t callersMode = os::kFailCriticalErrors;
  const std::uint32_t before = os::SetSystemErrorMode(callersMode);
  // This variant loads a control word of its own while it initialises. LoadLibraryEntry returns 0
  // on success and 1 when the system cannot load the file.
  EXPECT_EQ(Slot().LoadLibraryEntry(TestPlugin("test_vst_fpu")), 0);
  // The exception masks, the precision and the rounding: the fields that arithmetic obeys.
  constexpr std::uint16_t kArithmeticFields = 0x0F3F;
  // Bits outside the mask are ignored: the variant's 0x0272 counts as 0x0232 here, and would show
  // up if it were left in place.
  EXPECT_EQ(rtl::FpuControlWord() & kArithmeticFields, rtl::kFpuControlWord & kArithmeticFields);
  // Setting the mode returns the one before it, so this call checks the caller's mode and restores
  // the original one.
  EXPECT_EQ(os::SetSystemErrorMode(before), callersMode);
}

TEST_F(PlugInLibrary, ALibraryThatOffersNoEffectIsNoPlugIn) {
  // The first variant has no entry function to call, the second has one that returns null; the
  // slot treats both alike and keeps no handle.
  for (const char* variant : {"test_vst_no_entry", "test_vst_no_effect"}) {
    Slot().SetDLLFileName(TestPlugin(variant));
    EXPECT_FALSE(Slot().LoadFromFile(TestPlugin(variant))) << variant;
    EXPECT_EQ(Slot().DLLHandle(), nullptr) << variant;
    EXPECT_FALSE(Slot().Active()) << variant;
    try {
      Slot().SetActive(true);
      ADD_FAILURE() << variant << ": no error";
    } catch (const rtl::Exception& e) {
      EXPECT_EQ(e.Message(), "This is not a valid Vst Plugin!") << variant;
    }
  }
}

TEST_F(PlugInLibrary, AMissingFileIsNoPlugInAndShowsNothing) {
  // A file that does not exist is turned down silently, unlike one that exists but cannot be
  // loaded.
  EXPECT_FALSE(Slot().LoadFromFile((TestFilesDir() / "missing.dll").string()));
#ifndef _WIN32
  EXPECT_TRUE(os::headless::TakeMessageBoxes().empty());
#endif
}

TEST_F(PlugInLibrary, AFileTheSystemCannotLoadIsReportedWithTheSystemsReason) {
  const std::string file = (TestFilesDir() / "not a library.dll").string();
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // slot tries to load it.
  std::ofstream(file) << "no code in here";
  EXPECT_FALSE(Slot().LoadFromFile(file));
  EXPECT_EQ(Slot().LoadLibraryEntry(file), 1);
  EXPECT_EQ(Slot().DLLHandle(), nullptr);
#ifndef _WIN32
  const auto shown = os::headless::TakeMessageBoxes();
  // One message comes from LoadFromFile and one from the direct call to LoadLibraryEntry.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].caption, "GetLastError");
  EXPECT_EQ(shown[0].icon, os::MessageBoxIcon::Information);
  EXPECT_FALSE(shown[0].text.empty());
  EXPECT_LE(shown[0].text.size(), 256u);
#endif
}

TEST_F(PlugInLibrary, ALibraryWithoutTheMagicStaysLoadedAndUnopened) {
  Slot().SetDLLFileName(TestPlugin("test_vst_bad_magic"));
  EXPECT_THROW(Slot().SetActive(true), rtl::Exception);
  // Loading has marked the slot active before the magic is checked, so the error leaves it active
  // with an effect that was never opened.
  EXPECT_TRUE(Slot().Active());
  EXPECT_NE(Slot().DLLHandle(), nullptr);
  EXPECT_EQ(Loaded().CountOf(effOpen), 0);
}

TEST_F(PlugInLibrary, UnloadingClosesTheEffectAndFreesTheLibrary) {
  Slot().SetDLLFileName(TestPlugin("test_vst_plugin"));
  Slot().SetActive(true);
  // After unloading, the effect can no longer be read, so it reports effClose through the host
  // callback, where the handler below collects it.
  Loaded().ReportedOpcode = effClose;
  Opcodes reported;
  Slot().OnVendorSpecific = [&reported](std::int32_t, std::int32_t index, std::int32_t, void*,
                                        float) {
    reported.push_back(index);
    return 0;
  };
  Slot().UnLoad();
  EXPECT_EQ(reported, Opcodes{effClose});
  EXPECT_EQ(Slot().DLLHandle(), nullptr);
  EXPECT_EQ(Slot().Effect, nullptr);
  EXPECT_FALSE(Slot().Active());
}

TEST_F(PlugInLibrary, SwitchingOffKeepsTheLibraryUntilItIsUnloaded) {
  Slot().SetDLLFileName(TestPlugin("test_vst_plugin"));
  Slot().SetActive(true);
  Slot().SetActive(false);
  EXPECT_NE(Slot().DLLHandle(), nullptr);
  EXPECT_EQ(Slot().DLLFileName(), TestPlugin("test_vst_plugin"));
  Slot().SetActive(true);
  // The entry function builds a new effect on each load, so the count is 1; the old effect would
  // show 2.
  EXPECT_EQ(Loaded().CountOf(effOpen), 1) << "the library is loaded anew";
}

TEST_F(PlugInLibrary, FreeingTheSlotClosesTheEditorAndUnloadsTheLibrary) {
  Slot().SetDLLFileName(TestPlugin("test_vst_plugin"));
  Slot().SetActive(true);
  // The flag can be set only now, because the record lives in the library and is built on loading.
  Loaded().Record.flags |= EffFlagsToWord({TEffFlag::effFlagsHasEditor});
  Loaded().Answers[effEditOpen] = 1;
  Slot().EditOpen(nullptr);
  int closed = 0;
  Slot().OnCloseEdit = [&closed](vcl::TObject*) { ++closed; };
  // Frees the slot, so neither Slot() nor Loaded() may be used for it from here on.
  Host->VstPlugIns().Delete(0);
  EXPECT_EQ(closed, 2) << "once for the shown editor, once more while unloading";
}

} // namespace
