#pragma once

#include <chrono>
#include <cstdint>
#include <iosfwd>

// A line on standard error that says how far the playing has come, redrawn in place.
class PlayProgress {
public:
  PlayProgress(std::ostream& out, std::uint64_t totalFrames, std::uint32_t sampleRate);

  // Inputs shorter than this play too fast to need one.
  static constexpr double kMinSeconds = 5.0;
  // Whether to show one: asked for, or standard error is a terminal; and the input is long.
  static bool Wanted(bool asked, std::uint64_t totalFrames, std::uint32_t sampleRate);

  void Update(std::uint64_t frames);
  // The last state, and the end of the line.
  void Finish();

private:
  void Draw(std::uint64_t frames);

  std::ostream& out_;
  std::uint64_t totalFrames_;
  double sampleRate_;
  std::uint64_t frames_ = 0;
  std::chrono::steady_clock::time_point lastDrawn_{};
};
