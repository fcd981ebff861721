#pragma once

// The Winamp front end: the header and module records that the library's export hands out, the
// process lock and the variable that holds the host window.

#include "platform/os/recursive_lock.h"
#include "platform/winamp/WinampDSP.h"

#include <atomic>
#include <cstdint>

class TFmWinAmpVST;

// The header that winampDSPGetHeader2 answers.
winampDSPHeader* WinampDSPHeader();
// The one module the header offers.
winampDSPModule& WinampDSPModule();

// The host window, or nil. The module record's userData points here once Init has run; the
// audio thread reads it, hence atomic.
extern std::atomic<TFmWinAmpVST*> FmWinAmpVST;

// Held by Init, every block of ModifySamples and Quit; recursive, since attaching the effect
// takes it again. It lives as long as the library: an audio block may be waiting for it while
// Quit runs.
os::RecursiveLock& ProcessLock();

class TProcessLockHold {
public:
  TProcessLockHold() { ProcessLock().Enter(); }
  ~TProcessLockHold() { ProcessLock().Leave(); }
  TProcessLockHold(const TProcessLockHold&) = delete;
  TProcessLockHold& operator=(const TProcessLockHold&) = delete;
};

// The host window that the module record leads to, or nil.
TFmWinAmpVST* HostWindowOf(const winampDSPModule* module);

std::int32_t WINAMP_DSP_CALL ModifySamples(winampDSPModule* module, void* samples,
                                           std::int32_t sampleFrames, std::int32_t bitsPerSample,
                                           std::int32_t channels, std::int32_t sampleRate);
