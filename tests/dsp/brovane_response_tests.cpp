// The whole effect's response to steady sines against its seven filters' transfer functions.

#include "brovane_fixtures.h"
#include "filter_fixtures.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace {

using brovane_testing::TBrovaneEffect;
using brovane_testing::TChannels;

constexpr double kSampleRate = 44100;
// A whole number of periods of every test frequency (multiples of 5 Hz) fits the window.
constexpr std::size_t kWindow = 8820;
constexpr std::size_t kSettling = 44100;
constexpr double kAmplitude = 0.25;

// Feeds a sine through both channels until the effect has settled, then answers each
// channel's complex response measured over the window.
std::vector<std::complex<double>> MeasuredResponses(TBrovaneEffect& effect, double frequency) {
  const double omega = filter_testing::OmegaOf(frequency, kSampleRate);
  const std::size_t total = kSettling + kWindow;
  TChannels block(2, std::vector<float>(total));
  for (std::size_t n = 0; n < total; ++n)
    block[0][n] = block[1][n] = static_cast<float>(kAmplitude * std::sin(omega * double(n)));
  effect.ProcessInPlace(block);
  std::vector<std::complex<double>> responses;
  for (const auto& channel : block) {
    std::complex<double> sum = 0;
    for (std::size_t n = kSettling; n < total; ++n)
      sum += double(channel[n]) * std::polar(1.0, -omega * double(n));
    // y = A |H| sin(ωn + φ) correlates to A |H| e^(iφ) N / (2i).
    responses.push_back(sum * std::complex<double>(0, 2) / (kAmplitude * double(kWindow)));
  }
  return responses;
}

TEST(BrovaneResponse, TheEffectIsItsSevenFiltersInSeriesTimesTheOutputGain) {
  brovane_testing::ResetControllerMap();
  const double frequencies[] = {30, 100, 440, 1000, 2500, 6000, 12000, 18000};
  for (const std::int32_t program : {1, 7, 13, 33, 44}) {
    TBrovaneEffect effect;
    effect.Open();
    effect.Dispatch(effSetProgram, 0, program);
    for (const double frequency : frequencies) {
      SCOPED_TRACE(testing::Message() << "program " << program << " at " << frequency << " Hz");
      const auto measured = MeasuredResponses(effect, frequency);
      const double omega = filter_testing::OmegaOf(frequency, kSampleRate);
      for (std::size_t i = 0; i < measured.size(); ++i) {
        const TChannelFilterChain& chain = effect.Module().FilterChains()[i];
        EXPECT_NEAR(std::fabs(chain.Gain), 1.0f, 1e-5);
        const std::complex<double> expected = brovane_testing::SettledResponse(chain, omega);
        EXPECT_NEAR(std::abs(measured[i] - expected), 0, 1e-5 * std::abs(expected) + 1e-7)
            << "channel " << i << ": " << measured[i] << " against " << expected;
      }
    }
  }
}

} // namespace
