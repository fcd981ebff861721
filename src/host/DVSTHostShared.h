#pragma once

// The values that the host component keeps once for the whole library: every TVstHost shares
// them and the host callback reads them on whichever thread a plug-in calls it from. Relaxed
// atomics: no lock, and no data race.

#include "framework/DVSTEffect.h"
#include "host/DVSTHostTypes.h"

#include <atomic>
#include <cstdint>

class TVstHost;

template <class T>
class THostValue {
public:
  constexpr explicit THostValue(T initial) : value_(initial) {}
  THostValue(const THostValue&) = delete;
  THostValue& operator=(const THostValue&) = delete;

  operator T() const { return value_.load(std::memory_order_relaxed); }
  THostValue& operator=(T value) {
    value_.store(value, std::memory_order_relaxed);
    return *this;
  }
  // Stores desired only while the value is still expected.
  void Replace(T expected, T desired) {
    value_.compare_exchange_strong(expected, desired, std::memory_order_relaxed);
  }

private:
  std::atomic<T> value_;
};

extern THostValue<float> HostSampleRate;
extern THostValue<std::int32_t> HostBlockSize;
extern THostValue<std::int32_t> HostVstVersion;
extern THostValue<float> HostTempo;
extern THostValue<THostCanDos> HostCanDos;
// The host that the callback serves: the one constructed last, until it is destroyed.
extern THostValue<TVstHost*> GlobalHost;

// The host's one callback routine, handed to every plug-in it drives.
intptr_t VSTCALLBACK HostAudioMasterCallback(AEffect* effect, std::int32_t opcode,
                                             std::int32_t index, intptr_t value, void* ptr,
                                             float opt);
inline constexpr TAudioMasterCallback HostCallback = &HostAudioMasterCallback;
