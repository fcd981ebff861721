#pragma once

#include "platform/os/keyboard.h"
#include "platform/rtl/enum_set.h"

#include <cstdint>
#include <functional>

namespace vcl {

class TObject;

// A point in pixels, in a control's client coordinates or the screen's.
struct TPoint {
  std::int32_t X = 0;
  std::int32_t Y = 0;
  bool operator==(const TPoint&) const = default;
};

// The modifier keys and mouse buttons held during an input event.
enum class TShiftStateElement { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = rtl::EnumSet<TShiftStateElement>;

// The modifier keys held now, as a shift state.
inline TShiftState KeyboardShiftState() {
  using enum TShiftStateElement;
  const os::ModifierKeys keys = os::PressedModifierKeys();
  TShiftState shift;
  if (keys.shift) shift.Include(ssShift);
  if (keys.alt) shift.Include(ssAlt);
  if (keys.ctrl) shift.Include(ssCtrl);
  return shift;
}

// A key pressed in a control; setting Key to 0 keeps the control from handling it.
using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
// A character typed in a control; setting Key to 0 keeps the control from handling it.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

} // namespace vcl
