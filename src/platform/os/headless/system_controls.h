#pragma once

// The headless system's controls: what each one holds, for tests to read back, and the
// gestures of a user, each of which notifies the control's parent as the system does.

#include "platform/os/static_text.h"
#include "platform/os/system_control.h"
#include "platform/os/track_bar.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace os::headless {

struct ControlState {
  std::string className;
  TextAlignment alignment = TextAlignment::Left;
  TrackBarStyle trackBar;
  bool vertical = false;
  std::int32_t min = 0;
  std::int32_t max = 100;
  std::int32_t position = 0;
  std::int32_t tickFrequency = 1;
  std::int32_t selectionStart = 0;
  std::int32_t selectionEnd = 0;
  std::vector<std::string> items;
  std::int32_t itemIndex = -1;
  std::int32_t itemHeight = 0;
};

std::optional<ControlState> FindControlState(WindowHandle window);

// Drags a track bar's thumb to the position (kept within its range).
void MoveTrackBar(WindowHandle window, std::int32_t position);
// Picks an item from a combo box's list, or types a text into its edit field.
void PickComboBoxItem(WindowHandle window, std::int32_t index);
void TypeIntoComboBox(WindowHandle window, const std::string& text);
// A scroll request on a scroll bar; thumb is the position for the thumb requests.
void ScrollScrollBar(WindowHandle window, ScrollCode code, std::int32_t thumb = 0);

// For the backends: a control window of the class, and a change to a live one's state.
WindowHandle CreateSystemControl(const WindowParams& params, const ControlState& state,
                                 WindowClient* client);
void ChangeControl(WindowHandle window, const std::function<void(ControlState&)>& change);
// The state of a live control, or a default one.
ControlState ControlOf(WindowHandle window);

} // namespace os::headless
