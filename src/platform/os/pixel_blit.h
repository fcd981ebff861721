#pragma once

#include <cstdint>

namespace os {

// Copies 32-bit pixels (alpha, red, green, blue from the top byte down; rows from the top,
// width pixels each) into a device context with their top-left corner at (x, y), clipped by
// the context. A context of 0 (the headless backend paints without one) receives nothing.
void BlitPixels(std::uintptr_t dc, int x, int y, int width, int height,
                const std::uint32_t* pixels);

} // namespace os
