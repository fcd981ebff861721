#pragma once

// Declarations of the published Winamp DSP plug-in interface, header version 0x20: the header
// record that the library's one export returns and the module record that Winamp drives.

#include "platform/os/window_messages.h"

#include <cstddef>
#include <cstdint>

#if defined(_WIN32) && !defined(_WIN64)
#define WINAMP_DSP_CALL __cdecl
#else
#define WINAMP_DSP_CALL
#endif

// Marks the definition of the library's export, unmangled and visible.
#if defined(_WIN32)
#define WINAMP_DSP_EXPORT extern "C" __declspec(dllexport)
#else
#define WINAMP_DSP_EXPORT extern "C" __attribute__((visibility("default")))
#endif

struct winampDSPModule;

using TWinampDSPConfig = void(WINAMP_DSP_CALL*)(winampDSPModule* module);
using TWinampDSPInit = std::int32_t(WINAMP_DSP_CALL*)(winampDSPModule* module);
// Processes `sampleFrames` interleaved frames in place; answers the number of frames to play.
using TWinampDSPModifySamples = std::int32_t(WINAMP_DSP_CALL*)(
    winampDSPModule* module, void* samples, std::int32_t sampleFrames, std::int32_t bitsPerSample,
    std::int32_t channels, std::int32_t sampleRate);
using TWinampDSPQuit = void(WINAMP_DSP_CALL*)(winampDSPModule* module);
// Answers the module for an index, or nullptr when there is none.
using TWinampDSPGetModule = winampDSPModule*(WINAMP_DSP_CALL*)(std::int32_t index);

struct winampDSPModule {
  const char* description;
  os::WindowHandle hwndParent; // Winamp's window, written by Winamp before Init
  void* hDllInstance;          // the library's module handle, written by Winamp
  TWinampDSPConfig Config;
  TWinampDSPInit Init;
  TWinampDSPModifySamples ModifySamples;
  TWinampDSPQuit Quit;
  void* userData; // the plug-in's own
};

struct winampDSPHeader {
  std::int32_t version;
  const char* description;
  TWinampDSPGetModule getModule;
};

inline constexpr std::int32_t kWinampDSPHeaderVersion = 0x20;

// The library's one export, found by this name.
inline constexpr char kWinampDSPGetHeaderName[] = "winampDSPGetHeader2";
using TWinampDSPGetHeader2 = winampDSPHeader*(WINAMP_DSP_CALL*)();

#if defined(_WIN32) && !defined(_WIN64)
static_assert(sizeof(winampDSPHeader) == 12);
static_assert(offsetof(winampDSPHeader, description) == 4);
static_assert(offsetof(winampDSPHeader, getModule) == 8);
static_assert(sizeof(winampDSPModule) == 32);
static_assert(offsetof(winampDSPModule, hwndParent) == 4);
static_assert(offsetof(winampDSPModule, hDllInstance) == 8);
static_assert(offsetof(winampDSPModule, Config) == 12);
static_assert(offsetof(winampDSPModule, Init) == 16);
static_assert(offsetof(winampDSPModule, ModifySamples) == 20);
static_assert(offsetof(winampDSPModule, Quit) == 24);
static_assert(offsetof(winampDSPModule, userData) == 28);
#endif
