#pragma once

#include "platform/vcl/Events.h"
#include "platform/vcl/WinControl.h"

#include <cstdint>

namespace vcl {

enum class TScrollBarKind { sbHorizontal, sbVertical };

// A scroll bar of its own. The user's scroll requests move it by SmallChange, by LargeChange
// or to the thumb; OnChange fires whenever its position changes.
class TScrollBar : public TWinControl {
public:
  explicit TScrollBar(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  TScrollBarKind GetKind() const { return kind_; }
  void SetKind(TScrollBarKind kind);
  std::int32_t GetMin() const { return min_; }
  void SetMin(std::int32_t value);
  std::int32_t GetMax() const { return max_; }
  void SetMax(std::int32_t value);
  std::int32_t GetPosition() const { return position_; }
  // Kept within Min and Max.
  void SetPosition(std::int32_t value);
  std::int32_t SmallChange = 1;
  std::int32_t LargeChange = 1;

  TProperty<TScrollBar, TScrollBarKind, &TScrollBar::GetKind, &TScrollBar::SetKind> Kind{*this};
  TProperty<TScrollBar, std::int32_t, &TScrollBar::GetMin, &TScrollBar::SetMin> Min{*this};
  TProperty<TScrollBar, std::int32_t, &TScrollBar::GetMax, &TScrollBar::SetMax> Max{*this};
  TProperty<TScrollBar, std::int32_t, &TScrollBar::GetPosition, &TScrollBar::SetPosition> Position{
      *this};

  TNotifyEvent OnChange;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

private:
  void UpdateRange();
  // The position that a scroll request asks for.
  std::int32_t Requested(std::uint32_t code, std::int32_t thumb) const;

  TScrollBarKind kind_ = TScrollBarKind::sbHorizontal;
  std::int32_t min_ = 0;
  std::int32_t max_ = 100;
  std::int32_t position_ = 0;
};

} // namespace vcl
