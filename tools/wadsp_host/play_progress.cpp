/*
 * Redraws one status line by returning to its start and writing over it. Update records each
 * position but draws at most once per interval; Finish then draws the last recorded one, which the
 * interval may have held back.
 */
#include "play_progress.h"

#include <cstdio>
#include <iomanip>
#include <ostream>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

// Often enough to see it move, rarely enough to cost nothing.
constexpr std::chrono::milliseconds kRedrawInterval{200};

bool StandardErrorIsTerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stderr)) != 0;
#else
  return isatty(fileno(stderr)) != 0;
#endif
}

} // namespace

PlayProgress::PlayProgress(std::ostream& out, std::uint64_t totalFrames, std::uint32_t sampleRate)
    : out_(out), totalFrames_(totalFrames), sampleRate_(sampleRate) {}

// The limit is exclusive: at 44100 Hz, 220500 frames are exactly 5 s and show nothing.
bool PlayProgress::Wanted(bool asked, std::uint64_t totalFrames, std::uint32_t sampleRate) {
  return static_cast<double>(totalFrames) / sampleRate > kMinSeconds &&
         (asked || StandardErrorIsTerminal());
}

void PlayProgress::Update(std::uint64_t frames) {
  frames_ = frames;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastDrawn_ < kRedrawInterval) return;
  lastDrawn_ = now;
  Draw(frames);
}

void PlayProgress::Finish() {
  Draw(frames_);
  out_ << "\n" << std::flush;
}

void PlayProgress::Draw(std::uint64_t frames) {
  // An empty input counts as 100 %, which avoids 0/0. With 441000 of 882000 frames at 44100 Hz the
  // line reads 10.0 s of 20.0 s (50 %).
  const double percent =
      totalFrames_ ? 100.0 * static_cast<double>(frames) / static_cast<double>(totalFrames_)
                   : 100.0;
  out_ << "\rwadsp-host: played " << std::fixed << std::setprecision(1)
       << static_cast<double>(frames) / sampleRate_ << " s of "
       << static_cast<double>(totalFrames_) / sampleRate_ << " s (" << std::setprecision(0)
       << percent << " %)" << std::flush;
}
