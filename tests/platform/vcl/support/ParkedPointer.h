#pragma once

// Where window tests rest the pointer while nothing may be pointed at: on the session's
// 1280 x 1024 screen, away from every window that they show.

#include "platform/vcl/InputTypes.h"

inline constexpr vcl::TPoint kParkedPointer{1200, 1000};
