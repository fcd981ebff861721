#pragma once

// The standard controls that the system draws: labels, track bars, combo boxes and scroll bars.

#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/TrackBar.h"
