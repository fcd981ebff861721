/*
 * Translates between the class library's mouse types and the OS layer: message key flags become a
 * shift state, cursor numbers become a pointer override, and positions pass through unchanged. The
 * screen and the mouse are function-local statics, built on first use and shared by all callers.
 */
#include "platform/vcl/Mouse.h"

namespace vcl {

TShiftState ShiftStateFromKeys(std::uint32_t keys) {
  using enum TShiftStateElement;
  TShiftState shift;
  if (keys & os::kMkShift) shift.Include(ssShift);
  if (keys & os::kMkControl) shift.Include(ssCtrl);
  if (keys & os::kMkLButton) shift.Include(ssLeft);
  if (keys & os::kMkRButton) shift.Include(ssRight);
  if (keys & os::kMkMButton) shift.Include(ssMiddle);
  if (os::PressedModifierKeys().alt) shift.Include(ssAlt);
  return shift;
}

void TScreen::SetCursor(TCursor cursor) {
  cursor_ = cursor;
  switch (cursor) {
  case crDefault:
    os::ClearPointerOverride();
    break;
  case crNone:
    os::SetPointerOverride(os::PointerShape::None);
    break;
  case crIBeam:
    os::SetPointerOverride(os::PointerShape::IBeam);
    break;
  // crArrow lands here, and so does a number without a case of its own; GetCursor still returns
  // the number that was set.
  default:
    os::SetPointerOverride(os::PointerShape::Arrow);
    break;
  }
}

TPoint TMouse::GetCursorPos() const {
  const os::Point p = os::CursorPosition();
  return {p.x, p.y};
}

void TMouse::SetCursorPos(TPoint position) {
  os::SetCursorPosition({position.X, position.Y});
}

TScreen& Screen() {
  static TScreen screen;
  return screen;
}

TMouse& Mouse() {
  static TMouse mouse;
  return mouse;
}

} // namespace vcl
