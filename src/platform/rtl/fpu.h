#pragma once

#include <cstdint>

namespace rtl {

// x87 control word: every exception masked, 64-bit precision, round to nearest.
inline constexpr std::uint16_t kFpuControlWord = 0x133F;

// Clears pending x87 exception flags and loads kFpuControlWord (left loaded).
void ResetFpu();

std::uint16_t FpuControlWord();

// Loads an x87 control word as it stands (left loaded).
void LoadFpuControlWord(std::uint16_t word);

// Sets the x87 precision to 64 bits and the rounding to nearest, the exception masks left as
// they are; answers the word that was loaded before.
std::uint16_t LoadExtendedPrecision();

// Loads the word that the thread had when the guard was made again, however the scope ends.
class TFpuControlWordGuard {
public:
  TFpuControlWordGuard() : word_(FpuControlWord()) {}
  // For a word read before the caller changed it.
  explicit TFpuControlWordGuard(std::uint16_t word) : word_(word) {}
  ~TFpuControlWordGuard() { LoadFpuControlWord(word_); }
  TFpuControlWordGuard(const TFpuControlWordGuard&) = delete;
  TFpuControlWordGuard& operator=(const TFpuControlWordGuard&) = delete;

private:
  std::uint16_t word_;
};

// Keeps the compiler from moving the computation of value across a change of the control word:
// value is in memory here and may have changed.
template <class T>
inline void PinValue(T& value) {
  asm volatile("" : "+m"(value));
}

// long double arithmetic, and the runtime's x87 maths (log, pow, lrint), round to the precision
// and in the direction that the caller left in the control word: a host's window thread may
// run at 53 or even 24 bits. What is drawn, compared or stored is computed in here instead: at
// 64 bits, rounding to nearest, whatever the caller loaded, which gets its word back after, also
// when the computation raises.
template <class F, class... Args>
auto InExtendedPrecision(F compute, Args... args) {
  const TFpuControlWordGuard caller(LoadExtendedPrecision());
  (PinValue(args), ...);
  auto result = compute(args...);
  PinValue(result);
  return result;
}

} // namespace rtl
