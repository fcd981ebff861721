#pragma once

// What the product must show and sound like after a gesture: the effect and its editor made
// in this program without a window, brought into the state that the gesture must have set,
// rendered as the snapshot tool renders, and the response its filters settle to.

#include "editor_session.h"

#include "platform/gfx/bitmap32.h"

#include <complex>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

class TExpectedState {
public:
  explicit TExpectedState(std::int32_t program);

  // A parameter in its own units.
  void Set(std::int32_t parameter, float value);
  void ReadOut(const std::string& text);

  // The face at rest.
  gfx::TBitmap32 Picture();
  // At each frequency, of channel 0 and then of channel 1.
  std::vector<std::complex<double>> Responses(std::span<const double> frequencies);

private:
  TEditorSession session_;
};
