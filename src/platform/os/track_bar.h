#pragma once

// A slider. A user's move notifies the parent with a scroll notification.

#include "platform/os/window.h"

#include <cstdint>

namespace os {

enum class TrackBarTicks { BottomRight, TopLeft, Both };

struct TrackBarStyle {
  bool vertical = false;
  TrackBarTicks ticks = TrackBarTicks::BottomRight;
  bool noTicks = false;
  bool selection = true; // shows the selection range
};

// Created hidden. Nil when the system refuses it.
WindowHandle CreateTrackBar(const WindowParams& params, const TrackBarStyle& style,
                            WindowClient* client);
// None of these notifies the parent.
void SetTrackBarRange(WindowHandle window, std::int32_t min, std::int32_t max);
void SetTrackBarPosition(WindowHandle window, std::int32_t position);
std::int32_t TrackBarPosition(WindowHandle window);
void SetTrackBarTickFrequency(WindowHandle window, std::int32_t frequency);
void SetTrackBarSelection(WindowHandle window, std::int32_t start, std::int32_t end);

} // namespace os
