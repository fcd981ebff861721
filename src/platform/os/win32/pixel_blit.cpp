/*
 * Copies a block of 32-bit pixels to a device context without scaling.
 */
#include "platform/os/pixel_blit.h"

#include <windows.h>

namespace os {

// The pixels must hold width * height values with no padding between rows. A value reads as
// 0x00RRGGBB, and its top byte is ignored.
void BlitPixels(std::uintptr_t dc, int x, int y, int width, int height,
                const std::uint32_t* pixels) {
  if (!dc || width <= 0 || height <= 0 || !pixels) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(reinterpret_cast<HDC>(dc), x, y, static_cast<DWORD>(width),
                    static_cast<DWORD>(height), 0, 0, 0, static_cast<UINT>(height), pixels, &info,
                    DIB_RGB_COLORS);
}

} // namespace os
