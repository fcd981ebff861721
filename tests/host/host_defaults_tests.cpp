// A program of its own: the values that a freshly loaded library answers with are seen only
// before anything has changed them.

#include "framework/DVSTOpcodes.h"
#include "host/DVSTHost.h"

#include <gtest/gtest.h>

namespace {

intptr_t Ask(std::int32_t opcode, intptr_t value = 0) {
  return HostAudioMasterCallback(nullptr, opcode, 0, value, nullptr, 0);
}

TEST(FreshlyLoadedLibrary, AHostWithoutAFormDescriptionAnswersTheDefaults) {
  EXPECT_EQ(Ask(audioMasterVersion), 0) << "no host yet";
  const vcl::TOwnedPtr<TVstHost> host(vcl::Create<TVstHost>(nullptr));
  EXPECT_EQ(Ask(audioMasterVersion), 2300);
  EXPECT_EQ(Ask(audioMasterTempoAt), 1200000);
  EXPECT_EQ(Ask(audioMasterGetSampleRate), 44100);
  EXPECT_EQ(Ask(audioMasterGetBlockSize), 2048);
  EXPECT_EQ(Ask(audioMasterGetLanguage), 1);
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::Tempo), 0.0);
  EXPECT_EQ(host->VstTimeInfo().Get(TTimeInfoDouble::SampleRate), 44100.0);
}

} // namespace
