// The effect module of the framework attached to a slot in-process, as the Winamp front end
// attaches its effect.

#include "HostTest.h"

#include "fixtures/TestVSTModule.h"
#include "framework/DVSTFxFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>

namespace {

// Sets up a host with one slot and a module that is not yet attached. Until Attach runs the
// fixture owns the module; afterwards closing the slot frees it, and a second free would be an
// error.
class InProcessModule : public ::testing::Test {
protected:
  InProcessModule() : Host(vcl::Create<TVstHost>(nullptr)) {
    // The version is shared between hosts and the module refuses 0, so it is set anew here in case
    // an earlier test left 0 behind.
    Host->SetVstVersion(2400);
    Host->VstPlugIns().Add();
    Module = vcl::Create<TTestVSTModule>(nullptr, &Journal);
  }
  // Once attached, the module is freed when the slot closes it.
  ~InProcessModule() override {
    // If a test has already switched the slot off, the module is gone and the SetActive(false)
    // below changes nothing.
    if (!Attached)
      vcl::Free(Module);
    else
      Slot().SetActive(false);
  }

  TVstPlugIn& Slot() { return Host->GetVstPlugIn(0); }
  void Attach() {
    Attached = true;
    // The module asks for the host's version during this call, so it comes before the slot takes
    // the effect and opens it.
    Module->SetAudioMaster(HostCallback);
    Slot().Effect = Module->GetEffect();
    Slot().SetActive(true);
  }

  // The module writes here even while it is being destroyed, so the journal must outlive it.
  TJournal Journal;
  vcl::TOwnedPtr<TVstHost> Host;
  TTestVSTModule* Module;
  bool Attached = false;
};

TEST_F(InProcessModule, IsRefusedByTheModuleWhenTheHostAnswersNoVersion) {
  Host->SetVstVersion(0);
  try {
    // Called directly and not through Attach, so Attached stays false and the destructor frees the
    // module.
    Module->SetAudioMaster(HostCallback);
    ADD_FAILURE() << "no error";
  } catch (const rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "AudioMaster Error");
  }
}

TEST_F(InProcessModule, OpensAndTellsItsIdentityParametersAndPrograms) {
  Attach();
  EXPECT_NE(std::find(Journal.begin(), Journal.end(), "Open"), Journal.end());
  EXPECT_EQ(Slot().uID(), "Test");
  EXPECT_EQ(Slot().Version(), 0x10203);
  EXPECT_EQ(Slot().PluginVstVersion(), 2400);
  EXPECT_EQ(Slot().PlugCategory(), TPlugCategory::kpcEffect);
  EXPECT_EQ(Slot().numParams(), 3);
  EXPECT_EQ(Slot().numPrograms(), 3);
  EXPECT_EQ(Slot().GetProgramName(), "Default");
  EXPECT_EQ(Slot().GetParamName(1), "Low Frequency");
  EXPECT_EQ(Slot().GetParamLabel(1), "Hz");
  EXPECT_EQ(Slot().GetProductString(), "Test Product");
  EXPECT_EQ(Slot().GetVendorString(), "Brovane Tests");
  Slot().SetProgramNr(2);
  EXPECT_EQ(Slot().GetProgramNr(), 2);
  EXPECT_EQ(Slot().GetProgramName(), "Mix: The 60's");
}

TEST_F(InProcessModule, ProcessesTheHostsBuffersInPlace) {
  Attach();
  // Two channels of two samples serve as both input and output. The module doubles them, so 0.25
  // and -0.5 become 0.5 and -1.0.
  TArrayOfSingleArray buffers(2, TSingleArray{0.25f, -0.5f});
  Slot().ProcessReplacing(buffers, buffers, 2);
  EXPECT_EQ(buffers[1], (TSingleArray{0.5f, -1.0f}));
}

TEST_F(InProcessModule, SavesItsCurrentProgramAsAProgramFile) {
  Attach();
  Slot().SetParameter(TTestVSTModule::kGain, 0.5f);
  vcl::TMemoryStream stream;
  Slot().SaveProgramToStream(stream);
  // A header of 56 bytes and three parameters of 4 bytes each make 68.
  ASSERT_EQ(stream.Size(), 56 + 3 * 4);
  const std::span<const std::byte> bytes(stream.Memory(), 68);
  const TProgramFileHeader header = ReadProgramFileHeader(bytes.first<56>());
  EXPECT_EQ(header.chunkMagic, PackFourChars('C', 'c', 'n', 'K'));
  // The size leaves out the magic and the size field itself, 4 bytes each: 68 - 8 = 60.
  EXPECT_EQ(header.byteSize, 60);
  EXPECT_EQ(header.fxMagic, PackFourChars('F', 'x', 'C', 'k'));
  EXPECT_EQ(header.version, 1);
  EXPECT_EQ(header.fxID, PackFourChars('T', 'e', 's', 't'));
  EXPECT_EQ(header.fxVersion, 0x10203);
  EXPECT_EQ(header.numParams, 3);
  EXPECT_EQ(ProgramNameFromField(header.prgName), "Default");
  for (int k = 0; k < 3; ++k)
    EXPECT_EQ(ReadBigEndianFloat(bytes.subspan(56 + 4 * k).first<4>()), Slot().GetParameter(k))
        << k;
  // The loop only compares the file with the slot, so this line makes sure that the gain set above
  // was really stored.
  EXPECT_EQ(ReadBigEndianFloat(bytes.subspan(56).first<4>()), 0.5f);
}

TEST_F(InProcessModule, SwitchingOffClosesAndFreesTheModule) {
  Attach();
  // Drops the entries from opening, so that only those from closing are compared.
  Journal.clear();
  Slot().SetActive(false);
  EXPECT_EQ(Journal, (TJournal{"Close", "Destroy"}));
  EXPECT_EQ(Slot().Effect, nullptr);
}

} // namespace
