#include "platform/os/pixel_blit.h"

namespace os {

// Headless windows have no pixels of their own: their paint messages carry no context.
void BlitPixels(std::uintptr_t, int, int, int, int, const std::uint32_t*) {}

} // namespace os
