// Winamp's audio thread calls ModifySamples whenever it likes, also while its main thread runs
// Init and Quit, opening and closing the editor, and turns knobs: every block comes back whole,
// processed or passed unchanged.

#include "FrontendTest.h"

#include "dsp/BrovaneDMEditor.h"
#include "platform/vcl/CustomForm.h"

#include <atomic>
#include <cstdint>
#include <iterator>
#include <thread>
#include <vector>

namespace {

constexpr std::int32_t kFrames = 576;
constexpr std::int32_t kChannels = 2;

std::vector<std::int16_t> SineBlock() {
  std::vector<std::int16_t> block(kFrames * kChannels);
  for (std::size_t j = 0; j < block.size(); ++j)
    block[j] = static_cast<std::int16_t>((j % 64) * 256 - 8192);
  return block;
}

// The editor that Init opens in the host window and Quit closes.
class TStandInEditor : public vcl::TCustomForm {
public:
  TStandInEditor() : vcl::TCustomForm(nullptr) {
    ClientWidth = 653;
    ClientHeight = 262;
  }
  static vcl::TCustomForm* Create(TBrovaneDataModule&) { return vcl::Create<TStandInEditor>(); }
};

class WinampThreads : public FrontendTest {
protected:
  void SetUp() override {
    RegisterBrovaneEditorFactory(&TStandInEditor::Create);
    FrontendTest::SetUp();
  }
  void TearDown() override {
    FrontendTest::TearDown();
    RegisterBrovaneEditorFactory(nullptr);
  }
};

TEST_F(WinampThreads, ModifySamplesOnTheAudioThreadWhileInitAndQuitRun) {
  constexpr int kRuns = 12;
  std::atomic<bool> done = false;
  int wrongAnswers = 0;
  int blocks = 0;
  std::thread audio([&] {
    // Each rate change retunes the filters on this thread.
    constexpr std::int32_t kRates[] = {44100, 8000, 11025, 48000};
    while (!done.load()) {
      std::vector<std::int16_t> block = SineBlock();
      const std::int32_t rate = kRates[blocks % std::size(kRates)];
      if (Module().ModifySamples(&Module(), block.data(), kFrames, 16, kChannels, rate) != kFrames)
        ++wrongAnswers;
      ++blocks;
    }
  });
  for (int run = 0; run < kRuns; ++run) {
    Init();
    ASSERT_TRUE(Slot().EditVisible());
    Config();
    AEffect* effect = Slot().Effect;
    for (std::int32_t change = 0; change < 100; ++change)
      effect->setParameter(effect, change % 15, static_cast<float>(change % 11) / 10);
    Quit();
  }
  Init();
  done = true;
  audio.join();
  EXPECT_EQ(wrongAnswers, 0);
  EXPECT_GT(blocks, 0);
  EXPECT_TRUE(exceptions_.empty());
  // The last run processes as any other.
  std::vector<std::int16_t> block = SineBlock();
  EXPECT_EQ(Module().ModifySamples(&Module(), block.data(), kFrames, 16, kChannels, 44100),
            kFrames);
}

} // namespace
