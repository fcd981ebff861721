#include "dsp_play.h"

#include "platform/rtl/exception.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Frames are read from the file this many bytes at a time, at least one block.
constexpr std::size_t kReadBytes = 256 * 1024;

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

// The block's frames as the module handed them back, in place.
std::span<const std::uint8_t> PlayBlock(winampDSPModule& module, std::span<std::uint8_t> block,
                                        const WavFormat& format) {
  const auto frames = static_cast<std::int32_t>(block.size() / format.blockAlign);
  const std::int32_t played =
      module.ModifySamples(&module, block.data(), frames, format.bitsPerSample, format.channels,
                           static_cast<std::int32_t>(format.sampleRate));
  if (played < 0 || played > frames)
    throw rtl::Exception("ModifySamples answered " + std::to_string(played) +
                         " frames for a block of " + std::to_string(frames));
  return block.first(static_cast<std::size_t>(played) * format.blockAlign);
}

} // namespace

void PlayThroughModule(winampDSPModule& module, WavReader& source, const FrameSink& sink,
                       const PlaySettings& settings, const PlayProgressReport& progress) {
  if (settings.blockFrames <= 0)
    throw rtl::Exception("blocks of " + std::to_string(settings.blockFrames) + " frames");
  const WavFormat& format = source.Layout().format;
  // 64 bits: a large block of wide frames overflows a 32-bit size.
  const std::uint64_t blockBytes =
      std::uint64_t{static_cast<std::uint32_t>(settings.blockFrames)} * format.blockAlign;
  // A block larger than the whole data is the whole data.
  const auto blockSize = static_cast<std::size_t>(std::min<std::uint64_t>(
      blockBytes, std::max<std::uint64_t>(source.Layout().dataSize, format.blockAlign)));
  std::vector<std::uint8_t> buffer(std::max(blockSize, kReadBytes / blockSize * blockSize));

  const RunningModule running(module);
  if (settings.callConfig) module.Config(&module);
  std::uint64_t frames = 0;
  while (const std::size_t count = source.Read(buffer)) {
    const std::span<std::uint8_t> read = std::span(buffer).first(count);
    for (std::size_t at = 0; at < count; at += blockSize)
      sink(PlayBlock(module, read.subspan(at, std::min(blockSize, count - at)), format));
    frames += count / format.blockAlign;
    if (progress) progress(frames);
  }
}
