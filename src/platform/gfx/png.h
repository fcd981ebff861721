#pragma once

#include "platform/gfx/bitmap32.h"

#include <cstddef>
#include <span>
#include <vector>

namespace gfx {

// Decodes a PNG image of any colour type; an image without alpha becomes opaque pixels.
// The bitmap draws opaque. Raises EInvalidGraphic for data that is not a whole PNG image.
TBitmap32 ReadPng(std::span<const std::byte> data);

enum class TPngChannels { pcRgb, pcRgba };

// Encodes a bitmap as an 8-bit PNG image, with or without its alpha channel.
std::vector<std::byte> WritePng(const TBitmap32& bitmap, TPngChannels channels);

} // namespace gfx
