#pragma once

// What a user does to the system's controls, on either target: on Windows the control itself
// receives the input and tells its parent, headless the stand-in does the same.

#include "platform/os/system_control.h"
#include "platform/os/window.h"

#include <cstdint>
#include <string>

// Moves a track bar's thumb to the position with the arrow keys' last step.
void UserMovesTrackBar(os::WindowHandle trackBar, std::int32_t position);
void UserPicksComboBoxItem(os::WindowHandle comboBox, std::int32_t index);
// Replaces the text in a combo box's edit field by typing.
void UserTypesIntoComboBox(os::WindowHandle comboBox, const std::string& text);
// A scroll request as a scroll bar sends it; thumb is the position of the thumb requests.
void UserScrolls(os::WindowHandle scrollBar, os::ScrollCode code, std::int32_t thumb = 0);
// Brings a top-level window to the foreground, as a click on its caption does.
void UserActivates(os::WindowHandle topLevel);
