#pragma once

// The built-in test clip: a few seconds of music-like sound made here, so that the equaliser can
// be heard and checked without a file of one's own.

#include <cstdint>
#include <filesystem>
#include <vector>

inline constexpr std::uint32_t kClipRate = 44100;
inline constexpr int kClipSeconds = 8;

// Interleaved 16-bit stereo frames: four chords of plucked tones over a bass line, with noise
// bursts like a hi-hat on every eighth note; peaks near half of full scale.
std::vector<std::int16_t> TestClipSamples();

// Writes the clip as a 16-bit stereo WAV file at kClipRate, safely (see OutputFile); throws
// rtl::Exception on failure.
void WriteTestClip(const std::filesystem::path& path);
