// A Winamp DSP library for the host's tests. It negates every 8-, 16- and 24-bit sample, taken
// as a signed integer of its width (the most negative value goes to the most positive one), and
// leaves other widths alone. Each callback writes one line to stdout for the tests to compare.
// The build definitions make a variant misbehave in one way.

#include "platform/winamp/WinampDSP.h"

#include <cstdio>
#include <string>

#ifndef TEST_DSP_HEADER_VERSION
#define TEST_DSP_HEADER_VERSION kWinampDSPHeaderVersion
#endif
#ifndef TEST_DSP_OFFERS_MODULE
#define TEST_DSP_OFFERS_MODULE 1
#endif
#ifndef TEST_DSP_EXTRA_FRAMES
#define TEST_DSP_EXTRA_FRAMES 0
#endif
// Set: the first ModifySamples call never returns, so that the host can be stopped while it
// plays.
#ifndef TEST_DSP_STALLS
#define TEST_DSP_STALLS 0
#endif
#if TEST_DSP_STALLS
#include <unistd.h>
#endif

namespace {

void Log(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

std::int32_t ReadSample(const std::uint8_t* at, int width) {
  std::uint32_t raw = 0;
  for (int i = 0; i < width; ++i) raw |= std::uint32_t{at[i]} << (8 * i);
  const int unused = 32 - 8 * width;
  return static_cast<std::int32_t>(raw << unused) >> unused;
}

void WriteSample(std::uint8_t* at, int width, std::int32_t value) {
  for (int i = 0; i < width; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void NegateSamples(std::uint8_t* samples, std::int32_t count, int width) {
  const std::int32_t max = (std::int32_t{1} << (8 * width - 1)) - 1;
  for (std::int32_t i = 0; i < count; ++i, samples += width) {
    const std::int32_t value = ReadSample(samples, width);
    WriteSample(samples, width, value < -max ? max : -value);
  }
}

void WINAMP_DSP_CALL Config(winampDSPModule*) {
  Log("Config");
}

std::int32_t WINAMP_DSP_CALL Init(winampDSPModule* module) {
  Log(module->hDllInstance ? "Init instance=yes" : "Init instance=no");
  return 0;
}

std::int32_t WINAMP_DSP_CALL ModifySamples(winampDSPModule*, void* samples,
                                           std::int32_t sampleFrames, std::int32_t bitsPerSample,
                                           std::int32_t channels, std::int32_t sampleRate) {
  Log("ModifySamples " + std::to_string(sampleFrames) + " " + std::to_string(bitsPerSample) + " " +
      std::to_string(channels) + " " + std::to_string(sampleRate));
#if TEST_DSP_STALLS
  for (;;) pause();
#endif
  const bool negated = bitsPerSample == 8 || bitsPerSample == 16 || bitsPerSample == 24;
  if (negated && sampleFrames > 0 && channels > 0)
    NegateSamples(static_cast<std::uint8_t*>(samples), sampleFrames * channels, bitsPerSample / 8);
  return sampleFrames + TEST_DSP_EXTRA_FRAMES;
}

void WINAMP_DSP_CALL Quit(winampDSPModule*) {
  Log("Quit");
}

winampDSPModule module = {"Test DSP", nullptr, nullptr, Config, Init, ModifySamples, Quit, nullptr};

winampDSPModule* WINAMP_DSP_CALL GetModule(std::int32_t index) {
  Log("getModule " + std::to_string(index));
  return index == 0 && TEST_DSP_OFFERS_MODULE ? &module : nullptr;
}

winampDSPHeader header = {TEST_DSP_HEADER_VERSION, "Test DSP", GetModule};

} // namespace

WINAMP_DSP_EXPORT winampDSPHeader* WINAMP_DSP_CALL winampDSPGetHeader2() {
  return &header;
}
