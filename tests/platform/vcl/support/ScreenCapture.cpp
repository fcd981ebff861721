/*
 * Copies window pixels through GDI into bitmaps and tells how two bitmaps differ. Both capture
 * functions share one helper and differ in the source they give it: the window's own device
 * context from (0, 0), or the screen's from the place where the client area begins. The comparison
 * masks out the alpha that the captures fill in.
 */
#include "ScreenCapture.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The rectangle of the device context's pixels at the origin, opaque.
gfx::TBitmap32 Capture(HDC source, POINT origin, int width, int height) {
  gfx::TBitmap32 picture(width, height);
  if (picture.Empty()) return picture;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height; // rows from the top
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  const HDC memory = CreateCompatibleDC(source);
  void* bits = nullptr;
  const HBITMAP dib = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, dib);
  BitBlt(memory, 0, 0, width, height, source, origin.x, origin.y, SRCCOPY);
  // GDI may still hold the copy in its batch; the bits can be read directly only after the flush.
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  // Rows of 32-bit pixels need no padding, so pixel (x, y) lies at y * width + x: in a picture 10
  // wide, (3, 2) is number 23. The top byte carries no alpha and is set to opaque.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.SetPixel(x, y, 0xFF000000u | pixels[y * width + x]);
  // A bitmap cannot be deleted while it is selected, so the previous one goes back first.
  SelectObject(memory, previous);
  DeleteObject(dib);
  DeleteDC(memory);
  return picture;
}

} // namespace

gfx::TBitmap32 CaptureClientArea(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  const HDC dc = GetDC(window);
  gfx::TBitmap32 picture = Capture(dc, {0, 0}, client.right, client.bottom);
  ReleaseDC(window, dc);
  return picture;
}

gfx::TBitmap32 CaptureClientAreaFromScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  const HDC screen = GetDC(nullptr);
  gfx::TBitmap32 picture = Capture(screen, origin, client.right, client.bottom);
  ReleaseDC(nullptr, screen);
  return picture;
}

std::string PictureDifference(const gfx::TBitmap32& shown, const gfx::TBitmap32& expected) {
  if (shown.Width() != expected.Width() || shown.Height() != expected.Height())
    return "size " + std::to_string(shown.Width()) + "x" + std::to_string(shown.Height()) +
           " instead of " + std::to_string(expected.Width()) + "x" +
           std::to_string(expected.Height());
  int count = 0;
  std::string first;
  for (int y = 0; y < shown.Height(); ++y)
    for (int x = 0; x < shown.Width(); ++x) {
      const gfx::TColor32 a = shown.Pixel(x, y) & 0xFFFFFFu, b = expected.Pixel(x, y) & 0xFFFFFFu;
      if (a == b) continue;
      if (count++ == 0) {
        char text[80];
        std::snprintf(text, sizeof text, " first at (%d, %d): %06X instead of %06X", x, y, a, b);
        first = text;
      }
    }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ," + first;
}
