/*
 * Shortens program names for the read-out and shows the current one; a call from another thread
 * only leaves a request flag.
 */
#include "editor/BrovaneGUIProgramName.h"

#include "dsp/BrovaneDM.h"
#include "editor/BrovaneGUI.h"

std::string ShortenedProgramName(const std::string& name) {
  std::size_t start = 1;
  if (name.size() >= 19) {
    const std::size_t colon = name.find(':');
    // A colon at index 3 gives start 6, just past "Mix: ".
    start = colon == std::string::npos ? 1 : colon + 1 + 2;
  }
  if (start > name.size()) return {};
  return name.substr(start - 1, start + 17);
}

void TFmBrovane::ShowProgramNameOnLcd() {
  if (!OnWindowThread()) {
    FProgramNameRequested.store(true);
    return;
  }
  LcdText = ShortenedProgramName(EffectModule ? EffectModule->GetCurrentProgramName() : "");
  AnimationCounter = 11;
}
