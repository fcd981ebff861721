#include "platform/vcl/TrackBar.h"

#include "platform/os/system_control.h"
#include "platform/os/track_bar.h"
#include "platform/vcl/EnumNames.h"
#include "platform/vcl/PublishedProperties.h"

#include <algorithm>

namespace vcl {

template <>
struct TEnumNames<TTrackBarOrientation> {
  static std::optional<TTrackBarOrientation> FromName(std::string_view name) {
    return EnumFromName<TTrackBarOrientation>(
        std::array<std::string_view, 2>{"trHorizontal", "trVertical"}, name);
  }
};

template <>
struct TEnumNames<TTickMark> {
  static std::optional<TTickMark> FromName(std::string_view name) {
    return EnumFromName<TTickMark>(
        std::array<std::string_view, 3>{"tmBottomRight", "tmTopLeft", "tmBoth"}, name);
  }
};

template <>
struct TEnumNames<TTickStyle> {
  static std::optional<TTickStyle> FromName(std::string_view name) {
    return EnumFromName<TTickStyle>(std::array<std::string_view, 3>{"tsNone", "tsAuto", "tsManual"},
                                    name);
  }
};

const TClass& TTrackBar::StaticClass() {
  using T = TTrackBar;
  static const TClass info{"TTrackBar",
                           &TWinControl::StaticClass(),
                           {
                               Property("Min", &T::SetMin),
                               Property("Max", &T::SetMax),
                               Property("Position", &T::SetPosition),
                               Property("Frequency", &T::SetFrequency),
                               Property("SelStart", &T::SetSelStart),
                               Property("SelEnd", &T::SetSelEnd),
                               Property("Orientation", &T::SetOrientation),
                               Property("TickMarks", &T::SetTickMarks),
                               Property("TickStyle", &T::SetTickStyle),
                               Property("OnChange", &T::OnChange),
                           }};
  return info;
}

// A new range keeps the position inside it, as the system's slider does.
void TTrackBar::SetMin(std::int32_t value) {
  min_ = value;
  UpdateRange();
}

void TTrackBar::SetMax(std::int32_t value) {
  max_ = value;
  UpdateRange();
}

void TTrackBar::UpdateRange() {
  if (HandleAllocated()) os::SetTrackBarRange(Handle(), min_, max_);
  SetPosition(position_);
}

void TTrackBar::SetPosition(std::int32_t value) {
  value = std::clamp(value, min_, std::max(min_, max_));
  if (value == position_) return;
  position_ = value;
  if (HandleAllocated()) os::SetTrackBarPosition(Handle(), position_);
  Changed();
}

void TTrackBar::SetFrequency(std::int32_t value) {
  frequency_ = value;
  if (HandleAllocated()) os::SetTrackBarTickFrequency(Handle(), frequency_);
}

void TTrackBar::SetSelStart(std::int32_t value) {
  selStart_ = value;
  if (HandleAllocated()) os::SetTrackBarSelection(Handle(), selStart_, selEnd_);
}

void TTrackBar::SetSelEnd(std::int32_t value) {
  selEnd_ = value;
  if (HandleAllocated()) os::SetTrackBarSelection(Handle(), selStart_, selEnd_);
}

// The system fixes these when it makes the window.
void TTrackBar::SetOrientation(TTrackBarOrientation value) {
  orientation_ = value;
  RecreateWnd();
}

void TTrackBar::SetTickMarks(TTickMark value) {
  tickMarks_ = value;
  RecreateWnd();
}

void TTrackBar::SetTickStyle(TTickStyle value) {
  tickStyle_ = value;
  RecreateWnd();
}

os::WindowHandle TTrackBar::CreateWindowHandle(const os::WindowParams& params,
                                               os::WindowClient* client) {
  os::TrackBarStyle style;
  style.vertical = orientation_ == TTrackBarOrientation::trVertical;
  style.ticks = tickMarks_ == TTickMark::tmTopLeft ? os::TrackBarTicks::TopLeft
                : tickMarks_ == TTickMark::tmBoth  ? os::TrackBarTicks::Both
                                                   : os::TrackBarTicks::BottomRight;
  style.noTicks = tickStyle_ == TTickStyle::tsNone;
  const os::WindowHandle window = os::CreateTrackBar(params, style, client);
  if (!window) return window;
  os::SetTrackBarRange(window, min_, max_);
  os::SetTrackBarPosition(window, position_);
  os::SetTrackBarTickFrequency(window, frequency_);
  os::SetTrackBarSelection(window, selStart_, selEnd_);
  return window;
}

// The user moved the thumb.
bool TTrackBar::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                        std::intptr_t& result) {
  if (message != os::kCnBase + os::kWmHScroll && message != os::kCnBase + os::kWmVScroll)
    return TWinControl::WndProc(message, wParam, lParam, result);
  const std::int32_t position = os::TrackBarPosition(Handle());
  result = 0;
  if (position == position_) return true;
  position_ = position;
  Changed();
  return true;
}

void TTrackBar::Changed() {
  if (OnChange) OnChange(this);
}

} // namespace vcl
