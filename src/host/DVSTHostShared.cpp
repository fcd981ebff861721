/*
 * Defines the library-wide host values with constant initialisation, so their defaults hold before
 * any dynamic initialiser runs.
 */
#include "host/DVSTHostShared.h"

constinit THostValue<float> HostSampleRate{44100.0f};
constinit THostValue<std::int32_t> HostBlockSize{2048};
constinit THostValue<std::int32_t> HostVstVersion{2300};
constinit THostValue<float> HostTempo{120.0f};
constinit THostValue<THostCanDos> HostCanDos{THostCanDos{}};
constinit THostValue<TVstHost*> GlobalHost{nullptr};
