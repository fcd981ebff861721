/*
 * Plays the host of a DSP plug-in: it loads the library, takes its module 0, gives it a main
 * window and drives it through the module's function pointers. Init, Config and Quit run on the
 * calling thread, while Responses feeds test tones from a second thread and correlates what comes
 * back with the same tones. The outcome is one complex gain per channel and frequency, with the
 * clipper's gain divided out.
 */
#include "WinampStandIn.h"

#include "WaitFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <thread>

namespace {

constexpr char kMainWindowClass[] = "Winamp v1.x";
constexpr std::int32_t kSampleRate = 44100;
constexpr std::int32_t kBlockFrames = 576; // what Winamp hands its DSP plug-ins
// One second is left for the filters to settle and the next is measured. Over 44100 frames a tone
// of a whole number of hertz completes whole periods, so such tones do not leak into each other's
// sums.
constexpr std::size_t kSettlingFrames = kSampleRate;
constexpr std::size_t kWindowFrames = kSampleRate;
constexpr double kToneAmplitude = 0.01; // each: far inside the clipper's linear part
// Below full scale the clipper gives 1.9 x (a^2 + 3a + 6) / (a^3 + 3a^2 + 6a + 12) for the input
// x, a = |x|: near zero the gain 1.9 * 6 / 12, short of it by about a^2 / 12 of it, under 1e-4
// for the tones' sum.
constexpr double kClipperGain = 1.9 * 6 / 12;

HWND CreateMainWindow() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = DefWindowProcA;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = kMainWindowClass;
  RegisterClassA(&windowClass);
  // Top left, out of the way of the plug-in's window, which the screen centres.
  return CreateWindowExA(0, kMainWindowClass, "Winamp", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 275,
                         116, nullptr, nullptr, windowClass.hInstance, nullptr);
}

struct TOwnedSearch {
  HWND owner;
  std::vector<HWND> found;
};

BOOL CALLBACK CollectOwned(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<TOwnedSearch*>(data);
  if (GetWindow(window, GW_OWNER) == search.owner) search.found.push_back(window);
  return TRUE;
}

double Input(std::span<const double> frequencies, std::size_t n) {
  double x = 0;
  for (const double f : frequencies)
    x += kToneAmplitude * std::sin(2 * std::numbers::pi * f * double(n) / kSampleRate);
  return x;
}

} // namespace

TWinampStandIn::TWinampStandIn(const char* library) : mainWindow_(CreateMainWindow()) {
  library_ = LoadLibraryA(library);
  if (!library_) {
    ADD_FAILURE() << "cannot load " << library;
    return;
  }
  const auto getHeader = reinterpret_cast<TWinampDSPGetHeader2>(
      reinterpret_cast<void*>(GetProcAddress(library_, kWinampDSPGetHeaderName)));
  winampDSPHeader* header = getHeader ? getHeader() : nullptr;
  module_ = header ? header->getModule(0) : nullptr;
  if (!module_) {
    ADD_FAILURE() << library << " offers no module 0";
    return;
  }
  module_->hwndParent = mainWindow_;
  module_->hDllInstance = library_;
}

TWinampStandIn::~TWinampStandIn() {
  // The module must quit while its code is still loaded; the window it was given as parent goes
  // last.
  if (running_) Quit();
  if (library_) FreeLibrary(library_);
  DestroyWindow(mainWindow_);
}

void TWinampStandIn::Init() {
  ASSERT_NE(module_, nullptr);
  module_->Init(module_);
  running_ = true;
}

void TWinampStandIn::Config() {
  ASSERT_NE(module_, nullptr);
  module_->Config(module_);
}

void TWinampStandIn::Quit() {
  ASSERT_NE(module_, nullptr);
  module_->Quit(module_);
  running_ = false;
}

std::vector<HWND> TWinampStandIn::OwnedWindows() const {
  TOwnedSearch search{mainWindow_, {}};
  EnumWindows(&CollectOwned, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::vector<std::complex<double>> TWinampStandIn::Responses(std::span<const double> frequencies) {
  // All frequencies of channel 0, then those of channel 1: with three frequencies, channel 1
  // starts at index 3. Without a module the zeros are returned.
  std::vector<std::complex<double>> sums(2 * frequencies.size());
  if (!module_) return sums;
  std::atomic<bool> done{false};
  std::thread output([&] {
    std::vector<std::int16_t> block(2 * kBlockFrames);
    // The 88200 frames take 154 blocks, or 88704 frames; the last 504 are played but not summed.
    for (std::size_t first = 0; first < kSettlingFrames + kWindowFrames; first += kBlockFrames) {
      for (std::size_t m = 0; m < kBlockFrames; ++m)
        block[2 * m] = block[2 * m + 1] =
            static_cast<std::int16_t>(std::lrint(32768 * Input(frequencies, first + m)));
      module_->ModifySamples(module_, block.data(), kBlockFrames, 16, 2, kSampleRate);
      for (std::size_t m = 0; m < kBlockFrames; ++m) {
        const std::size_t n = first + m;
        if (n < kSettlingFrames || n >= kSettlingFrames + kWindowFrames) continue;
        for (std::size_t k = 0; k < frequencies.size(); ++k) {
          const double omega = 2 * std::numbers::pi * frequencies[k] / kSampleRate;
          // Turning against the tone makes its own part add up steadily. A filter gain of 1 gives
          // a sum of size 0.01 * 0.95 * 44100 / 2 = 209.475, which the scaling at the end brings
          // back to 1.
          const std::complex<double> turn = std::polar(1.0, -omega * double(n));
          for (std::size_t c = 0; c < 2; ++c)
            sums[c * frequencies.size() + k] += block[2 * m + c] / 32767.0 * turn;
        }
      }
    }
    done = true;
  });
  // Messages run here meanwhile, so a call in the module that waits on a window of this thread can
  // finish.
  EXPECT_TRUE(PumpUntil([&] { return done.load(); }, "ModifySamples to get through the tones",
                        std::chrono::seconds(120)));
  output.join();
  // y = A |H| sin(ωn + φ) correlates to A |H| e^(iφ) N / (2i).
  for (auto& sum : sums)
    sum *= std::complex<double>(0, 2) / (kToneAmplitude * kClipperGain * double(kWindowFrames));
  return sums;
}
