#pragma once

// What Winamp does with a DSP plug-in, and no more: a main window of its own, the library
// loaded and found through its exported header, the module's callbacks called on the thread
// that owns the windows, and audio through ModifySamples on an output thread of its own.

#include "platform/winamp/WinampDSP.h"

#include <windows.h>

#include <complex>
#include <span>
#include <vector>

class TWinampStandIn {
public:
  // Loads the library and takes module 0 of its header; the test fails when either is missing.
  explicit TWinampStandIn(const char* library);
  // Quits the module if it still runs, unloads the library, closes the main window.
  ~TWinampStandIn();
  TWinampStandIn(const TWinampStandIn&) = delete;
  TWinampStandIn& operator=(const TWinampStandIn&) = delete;

  void Init();
  void Config();
  void Quit();

  HWND MainWindow() const { return mainWindow_; }
  // The plug-in's top-level windows owned by the main window.
  std::vector<HWND> OwnedWindows() const;

  // Plays a sum of sines of the given frequencies (multiples of 5 Hz) through ModifySamples on
  // a thread of its own, as 16-bit stereo at 44.1 kHz in Winamp's block size, while this
  // thread runs its messages. After a second of settling, answers the response at each
  // frequency of channel 0 and then of channel 1, over a second of output, divided by the
  // soft clipper's small-signal gain.
  std::vector<std::complex<double>> Responses(std::span<const double> frequencies);

private:
  HWND mainWindow_ = nullptr;
  HMODULE library_ = nullptr;
  winampDSPModule* module_ = nullptr;
  bool running_ = false;
};
