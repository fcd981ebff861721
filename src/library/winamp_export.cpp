// The library's one export: Winamp finds it by its undecorated name.
#include "frontend/WADSPVST.h"

WINAMP_DSP_EXPORT winampDSPHeader* WINAMP_DSP_CALL winampDSPGetHeader2() {
  try {
    return WinampDSPHeader();
  } catch (...) {
    return nullptr;
  }
}
