#include "framework/DVSTEffect.h"

#include <array>

namespace {

struct FlagInfo {
  TEffFlag flag;
  std::string_view name;
  int bit;
};

constexpr std::array<FlagInfo, kEffFlagCount> kFlags{{
    {TEffFlag::effFlagsHasEditor, "effFlagsHasEditor", 0},
    {TEffFlag::effFlagsHasClip, "effFlagsHasClip", 1},
    {TEffFlag::effFlagsHasVu, "effFlagsHasVu", 2},
    {TEffFlag::effFlagsCanMono, "effFlagsCanMono", 3},
    {TEffFlag::effFlagsCanReplacing, "effFlagsCanReplacing", 4},
    {TEffFlag::effFlagsProgramChunks, "effFlagsProgramChunks", 5},
    {TEffFlag::effFlagsIsSynth, "effFlagsIsSynth", 8},
    {TEffFlag::effFlagsNoSoundInStop, "effFlagsNoSoundInStop", 9},
    {TEffFlag::effFlagsExtIsAsync, "effFlagsExtIsAsync", 10},
    {TEffFlag::effFlagsExtHasBuffer, "effFlagsExtHasBuffer", 11},
    {TEffFlag::effFlagsCanDoubleReplacing, "effFlagsCanDoubleReplacing", 12},
}};

} // namespace

std::int32_t EffFlagsToWord(TEffFlags flags) {
  std::uint32_t word = 0;
  for (const FlagInfo& info : kFlags)
    if (flags.Contains(info.flag)) word |= std::uint32_t{1} << info.bit;
  return static_cast<std::int32_t>(word);
}

TEffFlags EffFlagsFromWord(std::int32_t word) {
  TEffFlags flags;
  for (const FlagInfo& info : kFlags)
    if (static_cast<std::uint32_t>(word) & (std::uint32_t{1} << info.bit)) flags.Include(info.flag);
  return flags;
}

std::string_view EffFlagName(TEffFlag flag) {
  return kFlags[static_cast<int>(flag)].name;
}

std::optional<TEffFlag> EffFlagFromName(std::string_view name) {
  for (const FlagInfo& info : kFlags)
    if (info.name == name) return info.flag;
  return std::nullopt;
}

std::int32_t FourCharsFromString(std::string_view text) {
  char chars[4] = {0, 0, 0, 0};
  text.copy(chars, 4);
  return PackFourChars(chars[0], chars[1], chars[2], chars[3]);
}

std::string FourCharsToString(std::int32_t code) {
  const auto bits = static_cast<std::uint32_t>(code);
  return {static_cast<char>(bits >> 24), static_cast<char>(bits >> 16),
          static_cast<char>(bits >> 8), static_cast<char>(bits)};
}
