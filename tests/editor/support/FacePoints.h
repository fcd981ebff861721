#pragma once

// Where the face's knobs and areas are hit, in its client pixels: the middles of their
// rectangles, as a user points at them.

#include "platform/vcl/InputTypes.h"

namespace face_points {
inline constexpr vcl::TPoint kLowPull{57, 84};
inline constexpr vcl::TPoint kLowFrequency{110, 128};
inline constexpr vcl::TPoint kLowBrov{163, 175};
inline constexpr vcl::TPoint kHighFrequency{416, 127};
inline constexpr vcl::TPoint kHighBrov{364, 175};
inline constexpr vcl::TPoint kBandwidth{470, 84};
inline constexpr vcl::TPoint kMidPull{262, 155};
inline constexpr vcl::TPoint kMidFrequency{265, 231};
inline constexpr vcl::TPoint kLowMidBrov{158, 46};
inline constexpr vcl::TPoint kLowMidFrequency{228, 44};
inline constexpr vcl::TPoint kHighMidBrov{366, 46};
inline constexpr vcl::TPoint kHighMidFrequency{300, 44};
inline constexpr vcl::TPoint kAttenuationFrequency{546, 128};
inline constexpr vcl::TPoint kAttenuationPull{496, 175};
inline constexpr vcl::TPoint kPhase{602, 82};
inline constexpr vcl::TPoint kLcd{265, 98}; // the read-out (195, 88, 335, 109)
inline constexpr vcl::TPoint kNothing{30, 200};
inline constexpr vcl::TPoint kLogoTop{560, 20};
inline constexpr vcl::TPoint kAboutCorner{3, 3};
} // namespace face_points
