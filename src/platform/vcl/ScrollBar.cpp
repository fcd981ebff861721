/*
 * Holds a scroll bar's range and position and mirrors them to the OS control once a window exists.
 * Scrolling by the user and changes by the program meet in SetPosition, which clamps, stores,
 * updates the window and then fires OnChange. Values set before there is a window are kept and
 * handed over by CreateWindowHandle.
 */
#include "platform/vcl/ScrollBar.h"

#include "platform/os/scroll_bar.h"
#include "platform/os/system_control.h"
#include "platform/vcl/EnumNames.h"
#include "platform/vcl/PublishedProperties.h"

#include <algorithm>

namespace vcl {

template <>
struct TEnumNames<TScrollBarKind> {
  static std::optional<TScrollBarKind> FromName(std::string_view name) {
    return EnumFromName<TScrollBarKind>(
        std::array<std::string_view, 2>{"sbHorizontal", "sbVertical"}, name);
  }
};

const TClass& TScrollBar::StaticClass() {
  using T = TScrollBar;
  // The setters clamp at once, so the order of application matters: with a range of 0 to 100, a
  // Position of 150 becomes 100 and stays there when Max is later raised to 200.
  static const TClass info{"TScrollBar",
                           &TWinControl::StaticClass(),
                           {
                               Property("Kind", &T::SetKind),
                               Property("Min", &T::SetMin),
                               Property("Max", &T::SetMax),
                               Property("Position", &T::SetPosition),
                               Property("SmallChange", &T::SmallChange),
                               Property("LargeChange", &T::LargeChange),
                               Property("OnChange", &T::OnChange),
                           }};
  return info;
}

void TScrollBar::SetKind(TScrollBarKind kind) {
  if (kind == kind_) return;
  kind_ = kind;
  // The orientation is given to the OS when the window is created, so changing it takes a new
  // window.
  RecreateWnd();
}

void TScrollBar::SetMin(std::int32_t value) {
  min_ = value;
  UpdateRange();
}

void TScrollBar::SetMax(std::int32_t value) {
  max_ = value;
  UpdateRange();
}

void TScrollBar::UpdateRange() {
  if (HandleAllocated()) os::SetScrollBarRange(Handle(), min_, max_);
  // Sending the current position through the setter pulls it into the new range: at position 80,
  // lowering Max to 50 moves it to 50 and fires OnChange. A position that still fits changes
  // nothing.
  SetPosition(position_);
}

void TScrollBar::SetPosition(std::int32_t value) {
  // std::clamp needs a lower bound not above the upper one, and Min may pass Max while the two are
  // set one after the other. With Min 10 and Max 5 the upper bound becomes 10, so the result is
  // 10.
  value = std::clamp(value, min_, std::max(min_, max_));
  // Stopping here also ends the recursion when an OnChange handler sets the position it was just
  // told of.
  if (value == position_) return;
  position_ = value;
  if (HandleAllocated()) os::SetScrollBarPosition(Handle(), position_);
  if (OnChange) OnChange(this);
}

os::WindowHandle TScrollBar::CreateWindowHandle(const os::WindowParams& params,
                                                os::WindowClient* client) {
  const os::WindowHandle window =
      os::CreateScrollBar(params, kind_ == TScrollBarKind::sbVertical, client);
  if (!window) return window;
  // Uses the new window directly instead of SetPosition, so creating or recreating it does not
  // fire OnChange.
  os::SetScrollBarRange(window, min_, max_);
  os::SetScrollBarPosition(window, position_);
  return window;
}

// The result may lie outside the range, since SetPosition clamps it: at position 95 with
// LargeChange 10 and Max 100, a page right asks for 105 and ends at 100. Other codes return the
// current position, which SetPosition ignores.
std::int32_t TScrollBar::Requested(std::uint32_t code, std::int32_t thumb) const {
  switch (code) {
  case os::kSbLineLeft:
    return position_ - SmallChange;
  case os::kSbLineRight:
    return position_ + SmallChange;
  case os::kSbPageLeft:
    return position_ - LargeChange;
  case os::kSbPageRight:
    return position_ + LargeChange;
  case os::kSbThumbPosition:
  case os::kSbThumbTrack:
    return thumb;
  case os::kSbLeft:
    return min_;
  case os::kSbRight:
    return max_;
  default:
    return position_;
  }
}

// The user asked to scroll.
bool TScrollBar::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                         std::intptr_t& result) {
  if (message != os::kCnBase + os::kWmHScroll && message != os::kCnBase + os::kWmVScroll)
    return TWinControl::WndProc(message, wParam, lParam, result);
  // The low 16 bits of wParam hold the scroll code and the high 16 the thumb position: 0x00320005
  // gives code 5 and thumb 50.
  const auto thumb = static_cast<std::int32_t>((wParam >> 16) & 0xFFFF);
  SetPosition(Requested(static_cast<std::uint32_t>(wParam & 0xFFFF), thumb));
  result = 0;
  return true;
}

} // namespace vcl
