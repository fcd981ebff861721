/*
 * Keeps one editor session and works on it in call order: the constructor applies a program, the
 * setters change parameters and the display text, and the picture and the filter responses are
 * computed from whatever state has been reached.
 */
#include "ExpectedState.h"

#include "brovane_fixtures.h"
#include "filter_fixtures.h"

#include "dsp/BrovaneDM.h"

namespace {

constexpr double kSampleRate = 44100;

} // namespace

TExpectedState::TExpectedState(std::int32_t program) {
  session_.Apply({.Program = program, .Pointer = {}, .AnimationCounter = 0});
}

void TExpectedState::Set(std::int32_t parameter, float value) {
  session_.Module().SetParameter(parameter, value);
}

void TExpectedState::ReadOut(const std::string& text) {
  session_.Editor().LcdText = text;
}

gfx::TBitmap32 TExpectedState::Picture() {
  // Set back before each painting, so that the picture does not depend on an animation's progress.
  session_.Editor().AnimationCounter = 0;
  return session_.Paint();
}

std::vector<std::complex<double>> TExpectedState::Responses(std::span<const double> frequencies) {
  std::vector<std::complex<double>> responses;
  for (const TChannelFilterChain& chain : session_.Module().FilterChains())
    for (const double frequency : frequencies)
      responses.push_back(
          brovane_testing::SettledResponse(chain, filter_testing::OmegaOf(frequency, kSampleRate)));
  return responses;
}
