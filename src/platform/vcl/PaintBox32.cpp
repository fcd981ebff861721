/*
 * Keeps a back buffer that is redrawn only when marked, and copies it to the window on paint.
 * Invalidate and a size message mark it; the next paint, or a child asking for its background,
 * goes through PaintBuffer, which redraws it first if needed. The update counter holds back the
 * window's repaint request, not the marking.
 */
#include "platform/vcl/PaintBox32.h"

#include "platform/os/pixel_blit.h"
#include "platform/vcl/PublishedProperties.h"

namespace vcl {

const TClass& TPaintBox32::StaticClass() {
  static const TClass info{"TPaintBox32",
                           &TWinControl::StaticClass(),
                           {
                               Property("TabOrder", &TPaintBox32::TabOrder),
                               Property("OnPaintBuffer", &TPaintBox32::OnPaintBuffer),
                           }};
  return info;
}

void TPaintBox32::EndUpdate() {
  // An unmatched EndUpdate leaves the counter at zero. After two BeginUpdate calls and an
  // Invalidate, the first EndUpdate goes from 2 to 1 and requests nothing; the second reaches 0
  // and requests one repaint.
  if (updates_ > 0) --updates_;
  if (updates_ == 0 && std::exchange(repaintPending_, false)) TWinControl::Invalidate();
}

void TPaintBox32::Invalidate() {
  bufferValid_ = false;
  if (updates_ > 0)
    repaintPending_ = true;
  else
    TWinControl::Invalidate();
}

void TPaintBox32::PaintBuffer() {
  if (bufferValid_) return;
  // Set before the handler runs, so that a PaintBuffer call from within OnPaintBuffer returns at
  // once instead of recursing, and an Invalidate made there still counts for the next paint.
  bufferValid_ = true;
  const std::int32_t width = GetClientWidth(), height = GetClientHeight();
  if (buffer_.Width() != width || buffer_.Height() != height) buffer_.SetSize(width, height);
  if (OnPaintBuffer) OnPaintBuffer(this);
}

void TPaintBox32::Blit(std::uintptr_t dc, int x, int y) const {
  if (buffer_.Empty()) return;
  os::BlitPixels(dc, x, y, buffer_.Width(), buffer_.Height(), buffer_.ScanLine(0).data());
}

bool TPaintBox32::WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
                          std::intptr_t& result) {
  if (message == os::kWmSize) bufferValid_ = false;
  if (message != os::kWmPaint) return TWinControl::WndProc(message, wParam, lParam, result);
  PaintBuffer();
  Blit(wParam, 0, 0);
  // Children that show the buffer through themselves show the new one.
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* child = dynamic_cast<TWinControl*>(Controls(i)); child && child->HandleAllocated())
      child->Invalidate();
  return true;
}

void TPaintBox32::PaintBackgroundOf(const TControl& child, std::uintptr_t dc) {
  PaintBuffer();
  // The negative offset lines the buffer up with the child: for a child at (10, 20), buffer pixel
  // (10, 20) falls on the child's own origin.
  Blit(dc, -child.GetLeft(), -child.GetTop());
}

} // namespace vcl
