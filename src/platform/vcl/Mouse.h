#pragma once

// Mouse input of the class library: the shift state and buttons that mouse events carry, the
// events themselves, the application-wide pointer override (Screen.Cursor) and the pointer's
// position (Mouse.CursorPos).

#include "platform/os/mouse.h"
#include "platform/vcl/InputTypes.h"
#include "platform/vcl/Property.h"

#include <cstdint>
#include <functional>

namespace vcl {

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Pointer shapes by number; the override's crDefault lets every control show its own.
using TCursor = std::int16_t;
inline constexpr TCursor crDefault = 0;
inline constexpr TCursor crNone = -1;
inline constexpr TCursor crArrow = -2;
inline constexpr TCursor crIBeam = -4;

using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift,
                                       std::int32_t X, std::int32_t Y)>;
using TMouseMoveEvent =
    std::function<void(TObject* Sender, TShiftState Shift, std::int32_t X, std::int32_t Y)>;
// MousePos is in screen coordinates; a handler that sets Handled keeps the event from others.
using TMouseWheelEvent = std::function<void(
    TObject* Sender, TShiftState Shift, std::int32_t WheelDelta, TPoint MousePos, bool& Handled)>;

// The key flags of a mouse message as a shift state, with Alt read from the keyboard.
TShiftState ShiftStateFromKeys(std::uint32_t keys);

class TScreen {
public:
  TCursor GetCursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  TProperty<TScreen, TCursor, &TScreen::GetCursor, &TScreen::SetCursor> Cursor{*this};

private:
  TCursor cursor_ = crDefault;
};

class TMouse {
public:
  TPoint GetCursorPos() const;
  void SetCursorPos(TPoint position);
  TProperty<TMouse, TPoint, &TMouse::GetCursorPos, &TMouse::SetCursorPos> CursorPos{*this};
};

TScreen& Screen();
TMouse& Mouse();

} // namespace vcl
