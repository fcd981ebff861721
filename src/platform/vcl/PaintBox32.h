#pragma once

#include "platform/gfx/bitmap32.h"
#include "platform/gfx/font32.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/WinControl.h"

#include <cstdint>

namespace vcl {

// A double-buffered paint box: its owner draws into the 32-bit back buffer in OnPaintBuffer,
// and the window shows the buffer. Invalidate marks the buffer for redrawing, which happens
// at the next paint; the buffer always has the size of the client area.
class TPaintBox32 : public TWinControl {
public:
  explicit TPaintBox32(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  gfx::TBitmap32& Buffer() { return buffer_; }
  const gfx::TBitmap32& Buffer() const { return buffer_; }
  // The font of the texts drawn into the buffer.
  gfx::TFont32& BufferFont() { return bufferFont_; }

  // Between BeginUpdate and EndUpdate the buffer is being drawn: a repaint asked for meanwhile
  // waits for the last EndUpdate.
  void BeginUpdate() { ++updates_; }
  void EndUpdate();

  void Invalidate() override;
  // Redraws the buffer now when it is marked (OnPaintBuffer).
  void PaintBuffer();
  bool BufferValid() const { return bufferValid_; }
  // The buffer, drawn anew when marked.
  void PaintBackgroundOf(const TControl& child, std::uintptr_t dc) override;

  std::int32_t TabOrder = -1;
  TNotifyEvent OnPaintBuffer;

protected:
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

private:
  void Blit(std::uintptr_t dc, int x, int y) const;

  gfx::TBitmap32 buffer_;
  gfx::TFont32 bufferFont_;
  bool bufferValid_ = false;
  int updates_ = 0;
  bool repaintPending_ = false;
};

// Holds a paint box's buffer in an update while it lives, so that the update ends also when
// drawing fails.
class TBufferUpdate {
public:
  explicit TBufferUpdate(TPaintBox32& box) : box_(box) { box_.BeginUpdate(); }
  ~TBufferUpdate() { box_.EndUpdate(); }
  TBufferUpdate(const TBufferUpdate&) = delete;
  TBufferUpdate& operator=(const TBufferUpdate&) = delete;

private:
  TPaintBox32& box_;
};

} // namespace vcl
