#pragma once

// The committed pictures that window tests compare the screen with.

#include "platform/gfx/bitmap32.h"

#include <string>

// The picture in a PNG file; the test fails when the file cannot be read.
gfx::TBitmap32 ReadPngFile(const std::string& file);
