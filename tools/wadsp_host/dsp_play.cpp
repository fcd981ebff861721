#include "dsp_play.h"

#include "platform/rtl/exception.h"

#include <algorithm>
#include <string>

namespace {

// Init on construction, Quit on destruction.
class RunningModule {
public:
  explicit RunningModule(winampDSPModule& module) : module_(module) {
    const std::int32_t result = module_.Init(&module_);
    if (result != 0) throw rtl::Exception("Init failed with " + std::to_string(result));
  }
  ~RunningModule() { module_.Quit(&module_); }
  RunningModule(const RunningModule&) = delete;
  RunningModule& operator=(const RunningModule&) = delete;

private:
  winampDSPModule& module_;
};

// The block's frames as the module handed them back.
std::vector<std::uint8_t> PlayBlock(winampDSPModule& module, std::vector<std::uint8_t> block,
                                    const WavFormat& format) {
  const auto frames = static_cast<std::int32_t>(block.size() / format.blockAlign);
  const std::int32_t played =
      module.ModifySamples(&module, block.data(), frames, format.bitsPerSample, format.channels,
                           static_cast<std::int32_t>(format.sampleRate));
  if (played < 0 || played > frames)
    throw rtl::Exception("ModifySamples answered " + std::to_string(played) +
                         " frames for a block of " + std::to_string(frames));
  block.resize(static_cast<std::size_t>(played) * format.blockAlign);
  return block;
}

} // namespace

std::vector<std::uint8_t> PlayThroughModule(winampDSPModule& module, const WavFile& wav,
                                            const PlaySettings& settings) {
  if (settings.blockFrames <= 0)
    throw rtl::Exception("blocks of " + std::to_string(settings.blockFrames) + " frames");
  const RunningModule running(module);
  if (settings.callConfig) module.Config(&module);

  // 64 bits: a large block of wide frames overflows a 32-bit size.
  const std::uint64_t blockBytes =
      std::uint64_t{static_cast<std::uint32_t>(settings.blockFrames)} * wav.format.blockAlign;
  std::vector<std::uint8_t> played;
  played.reserve(wav.data.size());
  for (auto next = wav.data.begin(); next != wav.data.end();) {
    const std::uint64_t left = static_cast<std::uint64_t>(wav.data.end() - next);
    const auto end = next + static_cast<std::ptrdiff_t>(std::min(blockBytes, left));
    const std::vector<std::uint8_t> block = PlayBlock(module, {next, end}, wav.format);
    played.insert(played.end(), block.begin(), block.end());
    next = end;
  }
  return played;
}
