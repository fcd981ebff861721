#pragma once

#include "platform/vcl/Events.h"
#include "platform/vcl/WinControl.h"

#include <cstdint>

namespace vcl {

enum class TTrackBarOrientation { trHorizontal, trVertical };
enum class TTickMark { tmBottomRight, tmTopLeft, tmBoth };
enum class TTickStyle { tsNone, tsAuto, tsManual };

// A slider. OnChange fires whenever its position changes, by the user or by the program.
class TTrackBar : public TWinControl {
public:
  explicit TTrackBar(TComponent* owner) : TWinControl(owner) {}

  static const TClass& StaticClass();
  const TClass& ClassType() const override { return StaticClass(); }

  std::int32_t GetMin() const { return min_; }
  void SetMin(std::int32_t value);
  std::int32_t GetMax() const { return max_; }
  void SetMax(std::int32_t value);
  std::int32_t GetPosition() const { return position_; }
  // Kept within Min and Max.
  void SetPosition(std::int32_t value);
  std::int32_t GetFrequency() const { return frequency_; }
  void SetFrequency(std::int32_t value);
  std::int32_t GetSelStart() const { return selStart_; }
  void SetSelStart(std::int32_t value);
  std::int32_t GetSelEnd() const { return selEnd_; }
  void SetSelEnd(std::int32_t value);
  TTrackBarOrientation GetOrientation() const { return orientation_; }
  void SetOrientation(TTrackBarOrientation value);
  TTickMark GetTickMarks() const { return tickMarks_; }
  void SetTickMarks(TTickMark value);
  TTickStyle GetTickStyle() const { return tickStyle_; }
  void SetTickStyle(TTickStyle value);

  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetMin, &TTrackBar::SetMin> Min{*this};
  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetMax, &TTrackBar::SetMax> Max{*this};
  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetPosition, &TTrackBar::SetPosition> Position{
      *this};
  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetFrequency, &TTrackBar::SetFrequency> Frequency{
      *this};
  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetSelStart, &TTrackBar::SetSelStart> SelStart{
      *this};
  TProperty<TTrackBar, std::int32_t, &TTrackBar::GetSelEnd, &TTrackBar::SetSelEnd> SelEnd{*this};
  TProperty<TTrackBar, TTrackBarOrientation, &TTrackBar::GetOrientation, &TTrackBar::SetOrientation>
      Orientation{*this};
  TProperty<TTrackBar, TTickMark, &TTrackBar::GetTickMarks, &TTrackBar::SetTickMarks> TickMarks{
      *this};
  TProperty<TTrackBar, TTickStyle, &TTrackBar::GetTickStyle, &TTrackBar::SetTickStyle> TickStyle{
      *this};

  TNotifyEvent OnChange;

protected:
  os::WindowHandle CreateWindowHandle(const os::WindowParams& params,
                                      os::WindowClient* client) override;
  bool WndProc(std::uint32_t message, std::uintptr_t wParam, std::intptr_t lParam,
               std::intptr_t& result) override;

private:
  void UpdateRange();
  void Changed();

  std::int32_t min_ = 0;
  std::int32_t max_ = 10;
  std::int32_t position_ = 0;
  std::int32_t frequency_ = 1;
  std::int32_t selStart_ = 0;
  std::int32_t selEnd_ = 0;
  TTrackBarOrientation orientation_ = TTrackBarOrientation::trHorizontal;
  TTickMark tickMarks_ = TTickMark::tmBottomRight;
  TTickStyle tickStyle_ = TTickStyle::tsAuto;
};

} // namespace vcl
