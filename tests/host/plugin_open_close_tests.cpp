/*
 * Drives a slot whose effect record lives in the test program, and checks the exact calls sent on
 * opening, closing, unloading and assigning. Switching on checks the record's magic, sends a fixed
 * sequence of opcodes and copies the plug-in's figures into the slot; switching off sends effClose
 * and drops the record. The recording effect keeps the calls in order, so a test clears it before
 * the step it measures. Several tests mark where an attached record is treated differently from a
 * loaded library.
 */
#include "HostTest.h"

#include "framework/DVSTOpcodes.h"
#include "platform/rtl/fpu.h"
#include "platform/rtl/random.h"

#ifndef _WIN32
#include "platform/os/headless/message_box.h"
#endif

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Opcodes = std::vector<std::int32_t>;

// Switches the slot on and expects an exception with exactly this message; an exception of another
// type is not caught here and fails the test.
void ExpectError(TVstPlugIn& slot, const std::string& message) {
  try {
    slot.SetActive(true);
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

using OpenSequence = THostTest;

TEST_F(OpenSequence, OpensAnAttachedRecordInOrderWithoutLoadingALibrary) {
  HostSampleRate = 48000.0f;
  Host->SetBlockSize(512);
  // SetBlockSize has already told the attached effect, so that call is dropped before the opening
  // sequence is compared.
  Plugin.Clear();
  // The name must not lead to a load while a record is attached, and opening replaces it with an
  // empty one.
  Slot().SetDLLFileName("not loaded.dll");
  Slot().SetActive(true);
  EXPECT_EQ(Plugin.Opcodes(),
            (Opcodes{effOpen, effCanDo, effSetSampleRate, effSetBlockSize, effSetBypass,
                     effGetVstVersion, effGetPlugCategory, effMainsChanged}));
  // The indexes follow the list above: 1 is effCanDo with its question, 2 carries the sample rate
  // in opt, 3 the block size in value, 4 switches bypass off and 7 switches the effect on.
  EXPECT_EQ(Plugin.Calls[1].text, "bypass");
  EXPECT_EQ(Plugin.Calls[2].opt, 48000.0f);
  EXPECT_EQ(Plugin.Calls[3].value, 512);
  EXPECT_EQ(Plugin.Calls[4].value, 0);
  EXPECT_EQ(Plugin.Calls[7].value, 1);
  // The effect must find the expected control word in each call, whatever the calling code had
  // set.
  for (const TEffectCall& call : Plugin.Calls) EXPECT_EQ(call.fpuControlWord, rtl::kFpuControlWord);
  EXPECT_TRUE(Slot().Active());
  EXPECT_EQ(Slot().DLLFileName(), "");
  EXPECT_EQ(Slot().DLLHandle(), nullptr);
}

TEST_F(OpenSequence, CopiesWhatTheRecordAndThePlugInTell) {
  Plugin.Answers[effGetVstVersion] = 2400;
  Plugin.Answers[effGetPlugCategory] = 0x102; // kept in eight bits
  Plugin.Record.uniqueID = PackFourChars('B', 'r', 'o', 'v');
  Slot().SetActive(true);
  EXPECT_EQ(Slot().uID(), "Brov");
  EXPECT_EQ(Slot().Version(), 0x10203);
  EXPECT_EQ(Slot().PluginVstVersion(), 2400);
  // 0x102 cut to eight bits is 2, the number of the synth category.
  EXPECT_EQ(Slot().PlugCategory(), TPlugCategory::kpcSynth);
  EXPECT_EQ(Slot().numInputs(), 2);
  EXPECT_EQ(Slot().numOutputs(), 2);
  EXPECT_EQ(Slot().numPrograms(), 4);
  EXPECT_EQ(Slot().numParams(), 3);
  EXPECT_EQ(Slot().GetInitialDelay(), 7);
  EXPECT_EQ(Slot().EffectOptions(), TEffFlags{TEffFlag::effFlagsCanReplacing});
}

TEST_F(OpenSequence, LeavesTheEditorAndIdleCallsOffAndReseedsTheRandomGenerator) {
  // A known seed makes the change visible: were the generator not reseeded, 12345 would still be
  // there.
  rtl::SetRandSeed(12345);
  // Set beforehand to show that opening clears it, as it would be false anyway on a slot that
  // never used it.
  Slot().NeedIdle = true;
  Slot().SetActive(true);
  EXPECT_FALSE(Slot().NeedIdle);
  EXPECT_FALSE(Slot().EditVisible());
  EXPECT_NE(rtl::RandSeed(), 12345u);
}

TEST_F(OpenSequence, SettingTheActivityItAlreadyHasSendsNothing) {
  Plugin.Clear();
  Slot().SetActive(false);
  EXPECT_TRUE(Plugin.Calls.empty());
  // Open leaves the recording empty, so a call found afterwards would come from the second
  // SetActive(true).
  Open();
  Slot().SetActive(true);
  EXPECT_TRUE(Plugin.Calls.empty());
}

TEST_F(OpenSequence, WithoutARecordOrALibraryTheSlotIsNoPlugIn) {
  Slot().Effect = nullptr;
  ExpectError(Slot(), "This is not a valid Vst Plugin!");
  EXPECT_FALSE(Slot().Active());
  // A name whose file is missing ends in the same error as no name at all.
  Slot().SetDLLFileName(TestFilesDir().string() + "/missing.dll");
  ExpectError(Slot(), "This is not a valid Vst Plugin!");
#ifndef _WIN32
  EXPECT_TRUE(os::headless::TakeMessageBoxes().empty());
#endif
}

TEST_F(OpenSequence, ARecordWithoutTheMagicIsRefusedBeforeItIsOpened) {
  Plugin.Record.magic = PackFourChars('V', 's', 't', 'Q');
  Plugin.Clear();
  ExpectError(Slot(), "There is no magic in it... failed!");
  // Unlike a loaded library without the magic, which leaves its slot active, an attached record
  // leaves the slot off.
  EXPECT_FALSE(Slot().Active());
  EXPECT_EQ(Slot().Effect, Plugin.Effect()) << "the record stays attached";
  EXPECT_EQ(Plugin.CountOf(effOpen), 0);
}

TEST_F(OpenSequence, AnInProcessShellIsNotAskedForSubPlugInsWhileTheSlotIsOff) {
  Plugin.Record.uniqueID = 0;
  Plugin.ShellPlugins = {{PackFourChars('S', 'u', 'b', '1'), "First"}};
  Plugin.Clear();
  Slot().SetActive(true);
  // A unique ID of 0 marks a shell, but sub-plug-ins are asked for only when the slot already
  // counts as active, as it does after loading a library. An attached record is opened while the
  // slot is still off.
  EXPECT_EQ(Plugin.CountOf(effShellGetNextPlugin), 0);
  EXPECT_EQ(Plugin.Opcodes().front(), effOpen);
}

using CloseSequence = THostTest;

TEST_F(CloseSequence, ClosesTheEffectOnceAndForgetsItsRecord) {
  Open();
  Slot().SetActive(false);
  EXPECT_EQ(Plugin.Opcodes(), Opcodes{effClose});
  EXPECT_EQ(Slot().Effect, nullptr);
  EXPECT_FALSE(Slot().Active());
  // The copied figures go back to 0 and the category to unknown, while the ID is kept.
  EXPECT_EQ(Slot().numParams(), 0);
  EXPECT_EQ(Slot().Version(), 0);
  EXPECT_EQ(Slot().PlugCategory(), TPlugCategory::kpcUnknown);
  EXPECT_EQ(Slot().uID(), "Recd") << "the ID stays";
}

TEST_F(CloseSequence, ClosesAnEditorItShowsFirst) {
  Plugin.Record.flags |= EffFlagsToWord({TEffFlag::effFlagsHasEditor});
  Plugin.Answers[effEditOpen] = 1;
  Open();
  // The effect has to claim an editor and answer effEditOpen with 1 before this, so that the
  // editor counts as shown.
  Slot().EditOpen(nullptr);
  ASSERT_TRUE(Slot().EditVisible());
  Plugin.Clear();
  Slot().SetActive(false);
  // The editor goes first, because after effClose the effect may no longer be called.
  EXPECT_EQ(Plugin.Opcodes(), (Opcodes{effEditClose, effClose}));
  EXPECT_FALSE(Slot().EditVisible());
}

TEST_F(CloseSequence, SwitchingOffASlotThatWasNeverOnKeepsItsRecord) {
  Slot().SetActive(false);
  // Only a slot that was on gives up its record, so an effect attached in advance survives a
  // needless SetActive(false).
  EXPECT_EQ(Slot().Effect, Plugin.Effect());
  EXPECT_TRUE(Plugin.Calls.empty());
}

TEST_F(CloseSequence, UnloadingClosesTheEffectAndMarksTheCopiedFiguresUnknown) {
  Open();
  Slot().UnLoad();
  EXPECT_EQ(Plugin.Opcodes(), Opcodes{effClose});
  EXPECT_EQ(Slot().Effect, nullptr);
  // Unloading marks these figures with -1, where switching off sets them to 0, but the parameter
  // count becomes 0 and the ID is emptied.
  EXPECT_EQ(Slot().numInputs(), -1);
  EXPECT_EQ(Slot().numOutputs(), -1);
  EXPECT_EQ(Slot().numPrograms(), -1);
  EXPECT_EQ(Slot().Version(), -1);
  EXPECT_EQ(Slot().numParams(), 0);
  EXPECT_EQ(Slot().uID(), "");
}

TEST_F(CloseSequence, AnEditorThatFailsToCloseOnUnloadingSkipsTheEffectsClose) {
  Open();
  // UnLoad swallows this exception. The steps after the editor are skipped, so effClose is not
  // sent and the parameter count stays 3, yet the record is still dropped.
  Slot().OnCloseEdit = [](vcl::TObject*) { throw rtl::Exception("the editor fails"); };
  Slot().UnLoad();
  EXPECT_TRUE(Plugin.Calls.empty());
  EXPECT_EQ(Slot().numParams(), 3);
  EXPECT_EQ(Slot().Effect, nullptr);
}

TEST_F(CloseSequence, FreeingASlotThatDrivesAnInProcessRecordSendsItNothing) {
  Open();
  // The slot is on, but freeing it does not send effClose to a record that came from no library;
  // whoever owns the effect has to close it.
  Host->VstPlugIns().Delete(0);
  EXPECT_TRUE(Plugin.Calls.empty());
}

TEST(TVstPlugIn, StartsEmpty) {
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  const TVstPlugIn& slot = static_cast<TVstPlugIn&>(host->VstPlugIns().Add());
  EXPECT_EQ(slot.GetDisplayName(), "TVstPlugIn");
  EXPECT_FALSE(slot.Active());
  EXPECT_EQ(slot.Effect, nullptr);
  // -1 stands for not yet known, as does the program number of a slot without an effect below.
  EXPECT_EQ(slot.PluginVstVersion(), -1);
  EXPECT_EQ(slot.numParams(), 0);
  EXPECT_EQ(slot.GUIStyle(), TGUIStyle::gsOld);
  EXPECT_EQ(slot.ReplaceOrAccumulate, TReplaceOrAccumulate::roa0NotSupported);
  EXPECT_EQ(slot.GetProgramNr(), -1);
}

using GUIStyle = THostTest;

TEST_F(GUIStyle, CannotChangeWhileAnEditorIsShown) {
  Plugin.Answers[effEditOpen] = 1;
  Open();
  Slot().EditOpen(nullptr);
  try {
    Slot().SetGUIStyle(TGUIStyle::gsList);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Close Editor first!");
  }
  // The refused call must leave the old style in place; once the editor is closed the same call
  // succeeds.
  EXPECT_EQ(Slot().GUIStyle(), TGUIStyle::gsOld);
  Slot().EditClose();
  Slot().SetGUIStyle(TGUIStyle::gsList);
  EXPECT_EQ(Slot().GUIStyle(), TGUIStyle::gsList);
}

using Assigning = THostTest;

TEST_F(Assigning, CopiesSettingsEventsAndActivityAndHandsOverBankAndProgram) {
  TRecordingEffect target;
  TVstPlugIn& dest = static_cast<TVstPlugIn&>(Host->VstPlugIns().Add());
  // The destination needs an effect of its own, since Assign copies settings and activity but not
  // the record.
  dest.Effect = target.Effect();
  Plugin.Chunk = {std::byte{1}, std::byte{2}, std::byte{3}};
  Plugin.Program = 2;
  Open();
  Slot().DisplayName = "Source";
  Slot().AutomationState = TAutomationState::as3Write;
  int fired = 0;
  Slot().OnAudioMasterIdle = [&fired](vcl::TObject*) { ++fired; };
  Slot().OnVendorSpecific = [](std::int32_t, std::int32_t, std::int32_t, void*, float) {
    return 1;
  };
  Slot().SetGUIStyle(TGUIStyle::gsList);

  dest.Assign(&Slot());
  EXPECT_EQ(dest.GetDisplayName(), "Source");
  EXPECT_EQ(dest.AutomationState, TAutomationState::as3Write);
  ASSERT_TRUE(dest.OnAudioMasterIdle);
  // Calling the copied handler raises the source's counter, which shows that both slots now share
  // one handler.
  dest.OnAudioMasterIdle(&dest);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(dest.OnVendorSpecific) << "not copied";
  EXPECT_EQ(dest.GUIStyle(), TGUIStyle::gsOld) << "not copied";
  EXPECT_TRUE(dest.Active());
  // The source is on, so Assign switches the destination on, which opens its effect once.
  EXPECT_EQ(target.CountOf(effOpen), 1);
  const TEffectCall* chunk = target.LastCallOf(effSetChunk);
  ASSERT_NE(chunk, nullptr);
  EXPECT_EQ(chunk->index, 0) << "the bank";
  EXPECT_EQ(chunk->value, 3);
  // The destination's effect gets the source plug-in's own memory and not a copy, so it must take
  // what it needs during the call.
  EXPECT_EQ(chunk->ptr, Plugin.Chunk.data());
  EXPECT_EQ(target.Program, 2);
}

TEST_F(Assigning, AnInactiveSourceSwitchesTheDestinationOff) {
  TRecordingEffect target;
  TVstPlugIn& dest = static_cast<TVstPlugIn&>(Host->VstPlugIns().Add());
  dest.Effect = target.Effect();
  dest.SetActive(true);
  target.Clear();
  // The source was never opened, so its inactive state is copied too and closes the destination's
  // effect.
  dest.Assign(&Slot());
  EXPECT_FALSE(dest.Active());
  EXPECT_EQ(target.Opcodes(), Opcodes{effClose});
}

TEST_F(Assigning, CopiesEverySlotWhenTheHostTakesAnotherCollection) {
  const vcl::TOwnedPtr<TVstHost> other(vcl::Create<TVstHost>(nullptr));
  other->VstPlugIns().Add();
  other->VstPlugIns().Add();
  other->GetVstPlugIn(1).DisplayName = "Second";
  Host->SetVstPlugIns(other->VstPlugIns());
  // The host began with one slot, so a count of 2 shows that its collection was replaced and not
  // extended to 3.
  ASSERT_EQ(Host->VstPlugIns().Count(), 2);
  EXPECT_EQ(Host->GetVstPlugIn(1).GetDisplayName(), "Second");
}

TEST_F(Assigning, ToAnotherKindOfObjectFails) {
  vcl::TPersistent other;
  // A plain TPersistent does not know how to take over a slot, so the request ends in a conversion
  // error.
  EXPECT_THROW(other.Assign(&Slot()), vcl::EConvertError);
}

} // namespace
