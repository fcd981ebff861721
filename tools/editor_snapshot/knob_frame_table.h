#pragma once

// The knobs' frames that the editor draws for every factory program and every step of the
// glide into it, one line per painted state: "PROGRAM COUNTER: FRAME ..." with the frames of
// knobs 0 to 14, under a heading line.

#include "editor/BrovaneGUI.h"
#include "platform/gfx/bitmap32.h"

#include <functional>
#include <string>

class TBrovaneDataModule;

// Each painted state's line and the editor's buffer as it was painted.
using TKnobFramesPainted =
    std::function<void(const std::string& line, const gfx::TBitmap32& buffer)>;

// From the editor's values as they stand into program 0, then from each program into the
// next, the paints at the counters 10 down to 0 that the timer's ticks cause; the table.
std::string DrawKnobFrameTable(TBrovaneDataModule& module, TFmBrovane& editor,
                               const TKnobFramesPainted& painted = {});
