#pragma once

// Controls that the system draws and runs itself (static texts, track bars, combo boxes, scroll
// bars). They tell their parent of a user's change; the parent's control hands the notification
// back to the control's own client, shifted by kCnBase, as the class library does.

#include "platform/os/window.h"

#include <cstdint>
#include <string>

namespace os {

inline constexpr std::uint32_t kWmCommand = 0x0111;
inline constexpr std::uint32_t kWmHScroll = 0x0114;
inline constexpr std::uint32_t kWmVScroll = 0x0115;
// A notification handed back to the control it came from.
inline constexpr std::uint32_t kCnBase = 0xBC00;

// The scroll request in the low word of a scroll notification's wParam; the high word carries
// the thumb's position for the two thumb requests.
enum ScrollCode : std::uint32_t {
  kSbLineLeft = 0,
  kSbLineRight = 1,
  kSbPageLeft = 2,
  kSbPageRight = 3,
  kSbThumbPosition = 4,
  kSbThumbTrack = 5,
  kSbLeft = 6,
  kSbRight = 7,
  kSbEndScroll = 8,
};

// The system's name of the window's class.
std::string WindowClassName(WindowHandle window);

} // namespace os
