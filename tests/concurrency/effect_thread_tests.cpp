// The effect driven from several threads at once, as Winamp and hosts do: audio blocks on the
// audio thread while the editor changes parameters on the window thread, MIDI control on the
// audio thread, program changes from a host thread while the editor reads what it shows. No
// change may be lost, and the sound at the end is what the last values give.

#include "brovane_fixtures.h"

#include "dsp/BrovaneDMEditor.h"
#include "framework/DVSTOpcodes.h"
#include "platform/vcl/CustomForm.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <functional>
#include <thread>
#include <vector>

namespace {

using brovane_testing::SoundOf;
using brovane_testing::TBrovaneEffect;
using brovane_testing::TChannels;
using M = TBrovaneDataModule;

constexpr std::int32_t kParameterCount = 17;

// A host that may be called from any thread: it counts the changes reported per parameter.
class TCountingHost {
public:
  static intptr_t VSTCALLBACK Callback(AEffect*, std::int32_t opcode, std::int32_t index, intptr_t,
                                       void*, float) {
    if (opcode == audioMasterVersion) return 2400;
    if (opcode == audioMasterAutomate && index >= 0 && index < kParameterCount)
      automated_[index].fetch_add(1, std::memory_order_relaxed);
    return 0;
  }
  static void Attach(TBrovaneDataModule& module) {
    for (auto& count : automated_) count = 0;
    module.SetAudioMaster(&Callback);
  }
  static int Automated(std::int32_t index) { return automated_[index].load(); }

private:
  static inline std::array<std::atomic<int>, kParameterCount> automated_{};
};

// Runs the first job on the calling thread, the window thread, and each other job on a thread
// of its own; they start together.
void RunTogether(const std::vector<std::function<void()>>& jobs) {
  std::atomic<bool> go = false;
  std::vector<std::thread> threads;
  for (std::size_t i = 1; i < jobs.size(); ++i)
    threads.emplace_back([&go, &job = jobs[i]] {
      while (!go.load()) std::this_thread::yield();
      job();
    });
  go = true;
  jobs.front()();
  for (std::thread& thread : threads) thread.join();
}

// The audio thread: blocks of a sine until told to stop; remembers whether any sample went bad.
class TAudioThread {
public:
  explicit TAudioThread(TBrovaneEffect& effect) : effect_(effect) {}

  void ProcessBlock() {
    TChannels block(2, std::vector<float>(64));
    for (auto& channel : block)
      for (std::size_t j = 0; j < channel.size(); ++j)
        channel[j] = static_cast<float>(0.5 * std::sin(0.3 * static_cast<double>(j)));
    effect_.ProcessInPlace(block);
    for (const auto& channel : block)
      for (const float sample : channel)
        if (!std::isfinite(sample)) notFinite_ = true;
  }
  void RunUntil(const std::atomic<bool>& stop) {
    do ProcessBlock();
    while (!stop.load());
  }
  bool AllFinite() const { return !notFinite_; }

private:
  TBrovaneEffect& effect_;
  bool notFinite_ = false;
};

// A real value of the parameter at a fraction of its range.
float ValueAt(TBrovaneDataModule& module, std::int32_t index, float fraction) {
  const TCustomVstParameterProperty& item = module.ParameterProperties().Items(index);
  return item.Min + (item.Max - item.Min) * fraction;
}

float Fraction(int round, std::int32_t index) {
  return static_cast<float>((round * 7 + index) % 11) / 10;
}

class EffectThreads : public ::testing::Test {
protected:
  EffectThreads() {
    brovane_testing::ResetControllerMap();
    for (TBrovaneEffect* e : {&effect_, &reference_}) e->Open();
    TCountingHost::Attach(effect_.Module());
  }

  TBrovaneEffect effect_;
  TBrovaneEffect reference_;
};

TEST_F(EffectThreads, KnobsOnTheWindowThreadRetuneWhileAudioRuns) {
  constexpr int kRounds = 200;
  constexpr std::int32_t kPhaseSwitchAndFilters = M::kPhaseSwitch + 1;
  M& module = effect_.Module();
  TAudioThread audio(effect_);
  std::atomic<bool> done = false;
  RunTogether({
      [&] {
        for (int round = 0; round < kRounds; ++round)
          for (std::int32_t index = 0; index < kPhaseSwitchAndFilters; ++index)
            module.SetParameterAutomated(index, ValueAt(module, index, Fraction(round, index)));
        done = true;
      },
      [&] { audio.RunUntil(done); },
  });
  EXPECT_TRUE(audio.AllFinite());
  for (std::int32_t index = 0; index < kPhaseSwitchAndFilters; ++index) {
    const float last = ValueAt(module, index, Fraction(kRounds - 1, index));
    EXPECT_EQ(module.GetParameter(index), last) << index;
    EXPECT_EQ(TCountingHost::Automated(index), kRounds) << index;
    reference_.Module().SetParameter(index, last);
  }
  EXPECT_EQ(SoundOf(module), SoundOf(reference_.Module()));
}

TEST_F(EffectThreads, MidiOnTheAudioThreadAndKnobsOnTheWindowThreadAreAllTaken) {
  constexpr int kKnobChanges = 400;
  constexpr std::uint8_t kController = 7;
  constexpr std::uint8_t kLastValue = 100;
  M& module = effect_.Module();
  module.ParameterProperties().Items(M::kLowBrov).CC = kController;
  TAudioThread audio(effect_);
  std::atomic<bool> done = false;
  int messages = 0;
  RunTogether({
      [&] {
        for (int i = 0; i < kKnobChanges; ++i) {
          // The editor arms learning halfway; the next control change teaches it.
          if (i == kKnobChanges / 2) module.SetCcLearnIndex(M::kHighBrov);
          module.SetParameterAutomated(M::kMidPull, static_cast<float>(i % 19));
        }
        done = true;
      },
      [&] {
        while (!done.load()) {
          effect_.SendMidi(0xB0, kController, static_cast<std::uint8_t>(messages % 128));
          ++messages;
          audio.ProcessBlock();
        }
        effect_.SendMidi(0xB0, kController, kLastValue);
        ++messages;
      },
  });
  EXPECT_TRUE(audio.AllFinite());
  EXPECT_EQ(TCountingHost::Automated(M::kMidPull), kKnobChanges);
  EXPECT_EQ(module.GetParameter(M::kMidPull), static_cast<float>((kKnobChanges - 1) % 19));
  EXPECT_EQ(TCountingHost::Automated(M::kLowBrov), messages);
  EXPECT_EQ(module.ParameterProperties().Items(M::kHighBrov).CC, kController);
  EXPECT_EQ(module.CcLearnIndex(), -1);

  reference_.Module().ParameterProperties().Items(M::kLowBrov).CC = kController;
  reference_.SendMidi(0xB0, kController, kLastValue);
  const float driven = reference_.Module().GetParameter(M::kLowBrov);
  EXPECT_EQ(module.GetParameter(M::kLowBrov), driven);
  EXPECT_EQ(module.GetParameter(M::kHighBrov), driven);
}

// A host automating a parameter on its own thread while MIDI drives the same one: the value
// that stays is one of the two last ones, never a blend.
TEST_F(EffectThreads, HostAutomationAndMidiOnOneParameter) {
  constexpr int kChanges = 300;
  constexpr std::uint8_t kController = 11;
  M& module = effect_.Module();
  module.ParameterProperties().Items(M::kHighMidBrov).CC = kController;
  TAudioThread audio(effect_);
  RunTogether({
      [&] {
        for (int i = 0; i <= kChanges; ++i)
          effect_.SetNormalized(M::kHighMidBrov, static_cast<float>(i % 3) / 2);
      },
      [&] {
        for (int i = 0; i <= kChanges; ++i) {
          effect_.SendMidi(0xB0, kController, 127);
          audio.ProcessBlock();
        }
      },
  });
  EXPECT_TRUE(audio.AllFinite());
  const float last = module.GetParameter(M::kHighMidBrov);
  // The host's last value is normalised 0, the controller's 1.
  EXPECT_TRUE(last == 0 || last == 18) << last;
  reference_.Module().SetParameter(M::kHighMidBrov, last);
  EXPECT_EQ(SoundOf(module), SoundOf(reference_.Module()));
}

// An open editor that counts what the effect asks of it, from whichever thread it asks.
class TCountingEditor : public vcl::TCustomForm, public TBrovaneEditorView {
public:
  TCountingEditor() : vcl::TCustomForm(nullptr) {}
  void InvalidateBackground() override { ++Invalidations; }
  void ShowProgramNameOnLcd() override { ++NamesShown; }

  static vcl::TCustomForm* Create(TBrovaneDataModule&) { return vcl::Create<TCountingEditor>(); }

  std::atomic<int> Invalidations = 0;
  std::atomic<int> NamesShown = 0;
};

class EditorThreads : public EffectThreads {
protected:
  EditorThreads() : parent_(vcl::Create<vcl::TCustomForm>(nullptr)) {
    RegisterBrovaneEditorFactory(&TCountingEditor::Create);
  }
  ~EditorThreads() override { RegisterBrovaneEditorFactory(nullptr); }

  TCountingEditor* OpenEditor() {
    effect_.Dispatch(effEditOpen, 0, 0, parent_->Handle());
    return dynamic_cast<TCountingEditor*>(effect_.Module().EditorForm());
  }

  vcl::TOwnedPtr<vcl::TCustomForm> parent_;
};

TEST_F(EditorThreads, ProgramChangesFromAHostThreadWhileTheEditorIsOpen) {
  constexpr int kRounds = 30;
  constexpr int kPrograms = 4;
  constexpr std::int32_t kLastProgram = 42;
  M& module = effect_.Module();
  TCountingEditor* editor = OpenEditor();
  ASSERT_NE(editor, nullptr);
  editor->Invalidations = 0;
  TAudioThread audio(effect_);
  std::atomic<bool> done = false;
  int editorReads = 0;
  RunTogether({
      [&] {
        do {
          effect_.Dispatch(effEditIdle);
          if (module.EditorNeedsUpdate()) {
            EXPECT_FALSE(effect_.ProgramName().empty());
          }
          for (std::int32_t index = 0; index < kParameterCount; ++index)
            EXPECT_FALSE(effect_.ParameterDisplay(index).empty());
          // "Volume" retunes nothing: the sound at the end is the last program's.
          module.SetParameterAutomated(M::kVolume, static_cast<float>(editorReads++ % 37 - 18));
        } while (!done.load());
      },
      [&] {
        for (int round = 0; round < kRounds; ++round)
          for (const std::int32_t program : {7, 13, 0, kLastProgram})
            effect_.Dispatch(effSetProgram, 0, program);
        done = true;
      },
      [&] { audio.RunUntil(done); },
  });
  EXPECT_TRUE(audio.AllFinite());
  EXPECT_GT(editorReads, 0);
  // Each change shows the name, and re-applies the values of the 15 parameters with handlers.
  EXPECT_EQ(editor->NamesShown, kRounds * kPrograms);
  EXPECT_EQ(editor->Invalidations, kRounds * kPrograms * 15);
  effect_.Dispatch(effEditClose);
  reference_.Dispatch(effSetProgram, 0, kLastProgram);
  EXPECT_EQ(effect_.ProgramName(), reference_.ProgramName());
  EXPECT_EQ(SoundOf(module), SoundOf(reference_.Module()));
}

} // namespace
